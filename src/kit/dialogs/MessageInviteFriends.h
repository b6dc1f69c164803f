#pragma once

#include "kit/PopupController.h"
#include "kit/dialogs/DialogLayout.h"
#include "kit/dialogs/MessageBoxDataModel.h"

namespace Tovrenix::Melodrift {

/// The battles' message box. Its button "ok" closes it; "yes" and "no" leave that to their actions.
class MessageInviteFriends : public PopupController {
public:
    MessageInviteFriends();

    void OnSet(const std::any& data) override;
    void OnKeyBack() override;

private:
    void Close();
    void OnYesClick() { Helpers::Callback(mess.OnYesButtonClicked); }
    void OnNoClick() { Helpers::Callback(mess.OnNoButtonClicked); }
    bool IsQuestion() const { return mess.style == PopUpStyle::YES_NO; }

    DialogLayout ui = DialogLayout::Build(*this, "flash_on", 0);
    MessageBoxDataModel mess;
};

}  // namespace Tovrenix::Melodrift
