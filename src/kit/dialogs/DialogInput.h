#pragma once

#include "engine/widgets/TextInput.h"
#include "kit/PopupController.h"
#include "kit/dialogs/DialogInputDataModel.h"
#include "kit/dialogs/DialogLayout.h"

namespace Tovrenix::Melodrift {

/// A question with a text field named "input". Neither button closes it; their actions do.
class DialogInput : public PopupController {
public:
    DialogInput();

    void OnSet(const std::any& data) override;
    void OnShow() override { input.Focus(); }

private:
    void OnYesClick() { Helpers::CallbackWithValue(mess.OnYesButtonClicked, input.Value()); }
    void OnNoClick() { Helpers::Callback(mess.OnNoButtonClicked); }

    DialogLayout ui = DialogLayout::Build(*this, "keyboard", 1);
    TextInput& input;
    DialogInputDataModel mess;
};

}  // namespace Tovrenix::Melodrift
