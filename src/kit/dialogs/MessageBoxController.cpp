/*
 * Fills a popup of up to two buttons from the data it is opened with, and lets a click run the
 * button's action before it dismisses the popup.
 */
#include "kit/dialogs/MessageBoxController.h"

#include "kit/dialogs/Payload.h"

namespace Tovrenix::Melodrift {

MessageBoxController::MessageBoxController() {
    ui.yes.onClick.Connect(this, &MessageBoxController::OnYesButtonClicked);
    ui.no.onClick.Connect(this, &MessageBoxController::OnNoButtonClicked);
}

void MessageBoxController::OnSet(const std::any& payload) {
    if (TakePayload(payload, data, name)) RefreshUI();
}

void MessageBoxController::RefreshUI() {
    if (!data.message.IsEmpty()) ui.message.SetText(data.message);
    ui.ShowButtons(data.messageYes, data.messageNo);
}

void MessageBoxController::Answer(const NoParamCallback& action) {
    // A click after the box was dismissed must not run an action again.
    if (IsDismissed()) return;
    Helpers::Callback(action);
    Dismiss();
}

}  // namespace Tovrenix::Melodrift
