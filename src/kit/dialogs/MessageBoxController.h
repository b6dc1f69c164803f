#pragma once

#include "kit/PopupController.h"
#include "kit/dialogs/DialogLayout.h"
#include "kit/dialogs/MessageBoxDataModel.h"

namespace Tovrenix::Melodrift {

/// A message with up to two buttons, each of which runs its action and closes the box.
class MessageBoxController : public PopupController {
public:
    MessageBoxController();

    void OnSet(const std::any& payload) override;

private:
    void RefreshUI();
    void OnYesButtonClicked() { Answer(data.OnYesButtonClicked); }
    void OnNoButtonClicked() { Answer(data.OnNoButtonClicked); }
    void Answer(const NoParamCallback& action);

    DialogLayout ui = DialogLayout::Build(*this, "info_outline", 1);
    MessageBoxDataModel data;
};

}  // namespace Tovrenix::Melodrift
