/*
 * Puts staying on the yes button and leaving on the no button. Exit informs the notifications,
 * saves the profile and then the preferences, and asks the app to quit only after that.
 */
#include "screens/dialogs/ExitPopup.h"

#include "platform/PlayerPrefs.h"
#include "profile/ProfileHelper.h"
#include "services/notifications/PushLocalNotification.h"

namespace Tovrenix::Melodrift {

ExitPopup::ExitPopup() {
    ui.message.SetText(Text::Key("exit_question"));
    ui.ShowButtons(Text::Key("exit_stay"), Text::Key("exit_leave"));
    ui.yes.name = "stay";
    ui.no.name = "exit";
    ui.yes.onClick.Connect(this, &ExitPopup::Stay);
    ui.no.onClick.Connect(this, &ExitPopup::Exit);
}

void ExitPopup::Exit() {
    PushLocalNotification::Instance().OnAppPause();
    ProfileHelper::Instance().SaveUserData();
    PlayerPrefs::Instance().Save();
    App().Quit();
}

}  // namespace Tovrenix::Melodrift
