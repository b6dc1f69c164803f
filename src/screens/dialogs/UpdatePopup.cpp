/*
 * Offers the store page, and lets start-up go on only if the update is optional. OnSet must run
 * first, as it supplies the callback and the mode.
 */
#include "screens/dialogs/UpdatePopup.h"

#include "core/data/GameManager.h"
#include "kit/dialogs/Payload.h"
#include "platform/AppInfo.h"
#include "platform/UrlOpener.h"

namespace Tovrenix::Melodrift {

UpdatePopup::UpdatePopup() {
    ui.frame.close.SetActive(false);
    ui.yes.name = "store";
    ui.no.name = "continue";
    ui.yes.onClick.Connect(this, &UpdatePopup::GotoStore);
    ui.no.onClick.Connect(this, &UpdatePopup::Continue);
}

void UpdatePopup::OnSet(const std::any& data) {
    TakePayload(data, onContinue, name);
    mandatory = GameConfigs().updatePrompt == "mandatory";
    ui.message.SetText(Text::Key(mandatory ? "356" : "355"));
    ui.ShowButtons(Text::Key("update_store"), mandatory ? Text() : Text::Key("update_later"));
}

void UpdatePopup::Continue() {
    // The back key arrives here as well, so a mandatory update has to be refused here too. The
    // second test keeps repeated presses from running the callback twice.
    if (mandatory || IsDismissed()) return;
    Dismiss();
    Helpers::Callback(onContinue);
}

void UpdatePopup::GotoStore() {
    UrlOpener::Instance().Open(StorePageAddress(AppInfo::PackageName));
}

}  // namespace Tovrenix::Melodrift
