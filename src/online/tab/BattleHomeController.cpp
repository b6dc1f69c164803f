#include "online/tab/BattleHomeController.h"

#include "core/scenes/SceneManager.h"
#include "kit/GroupHomeSceneManager.h"
#include "kit/PillButton.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

BattleHomeController::BattleHomeController() : GroupPanel(GroupHomeSceneType::BattleHome) {
    const auto button = [this](float y, const char* name, const char* key, const char* icon) -> Button& {
        return Add<PillButton>(Place::Centre({720, Theme::ButtonHeight}, {0, y}), name,
                               PillButton::Kind::Secondary, Text::Key(key), icon);
    };
    button(-80, "achievements", "menu_achievements", "star")
        .onClick.Connect(this, &BattleHomeController::OpenAchievements);
    button(80, "settings", "menu_settings", "settings")
        .onClick.Connect(this, &BattleHomeController::GotoSetting);
}

void BattleHomeController::OnEnable() {
    GroupHomeSceneManager& home = GroupHomeSceneManager::Instance();
    ShowTo(home.lastPanel == GroupHomeSceneType::SettingUI ? Side::Right : Side::Left);
    home.onPanelChange.Connect(WhileActive(), [this](GroupHomeSceneType next) {
        HideTo(next == GroupHomeSceneType::SettingUI ? Side::Left : Side::Right);
    });
}

void BattleHomeController::OpenAchievements() {
    SceneManager::Instance().OpenPopup(Scenes::AchievementListUI);
}

void BattleHomeController::GotoSetting() {
    GroupHomeSceneManager::Instance().OpenPanelAnim(GroupHomeSceneType::SettingUI);
}

}  // namespace Tovrenix::Melodrift
