/*
 * Shows a box whose style picks the click path: a YES_NO box only runs the chosen action, while
 * any other runs its action and dismisses itself.
 */
#include "kit/dialogs/MessageInviteFriends.h"

#include "kit/dialogs/Payload.h"

namespace Tovrenix::Melodrift {

MessageInviteFriends::MessageInviteFriends() {
    // Asks for the style at the click, since `OnSet` fills the data only after construction.
    ui.yes.onClick.Connect(*this, [this] { IsQuestion() ? OnYesClick() : Close(); });
    ui.no.onClick.Connect(this, &MessageInviteFriends::OnNoClick);
}

void MessageInviteFriends::OnSet(const std::any& data) {
    if (!TakePayload(data, mess, name)) return;
    ui.message.SetText(mess.message);
    ui.ShowButtons(mess.messageYes, IsQuestion() ? mess.messageNo : Text());
    ui.yes.name = IsQuestion() ? "yes" : "ok";
}

void MessageInviteFriends::OnKeyBack() {
    mess.backActsAsOk ? Close() : Dismiss();
}

void MessageInviteFriends::Close() {
    if (IsDismissed()) return;
    Helpers::Callback(mess.OnYesButtonClicked);
    Dismiss();
}

}  // namespace Tovrenix::Melodrift
