/*
 * Hosts the home panels, opens the one asked for and does the work due when one opens: logging,
 * resetting the menu bar and, after a result, scrolling the song list. In the settings the back
 * key leads to the battle tab; elsewhere it asks whether to exit.
 */
#include "screens/home/SwichMenuController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "online/tab/BattleHomeController.h"
#include "screens/settings/SettingSceneController.h"
#include "screens/songlist/SongListSceneController.h"

namespace Tovrenix::Melodrift {

SwichMenuController::SwichMenuController() {
    // `OnPanelOpened` passes these names to analytics, so renaming a panel changes what is logged.
    panels.AddPanel<SongListSceneController>().name = "SongList";
    panels.AddPanel<BattleHomeController>().name = "BattleHome";
    panels.AddPanel<SettingSceneController>().name = "SettingUI";
    panels.onPanelOpened.Connect(this, &SwichMenuController::OnPanelOpened);
}

void SwichMenuController::OnSet(const std::any& data) {
    if (const auto* panel = std::any_cast<GroupHomeSceneType>(&data)) panels.OpenPanel(*panel);
}

void SwichMenuController::OnKeyBack() {
    if (panels.currentPanel == GroupHomeSceneType::SettingUI)
        panels.OpenPanelAnim(GroupHomeSceneType::BattleHome);
    else
        SceneManager::Instance().OpenExitConfirmation();
}

void SwichMenuController::OnPanelOpened(GroupPanel& panel) {
    AnalyticsHelper::Instance().LogOpenScene(panel.name);
    if (MenuBar* menu = SceneManager::Instance().MainMenu()) menu->ResetToggleMainMenu(Scenes::HomeUI);

    SessionDataModel& session = GameManager::Instance().SessionData();
    auto* songList = dynamic_cast<SongListSceneController*>(&panel);
    // `exchange` comes last, so the flag is cleared only when a scroll follows. If another panel
    // opens first, the flag waits for the song list.
    if (songList && session.song && std::exchange(session.songListFromResult, false))
        songList->ScrollToSong(*session.song);
}

}  // namespace Tovrenix::Melodrift
