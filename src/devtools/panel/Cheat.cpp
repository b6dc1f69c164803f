/*
 * Tracks a fixed sequence of presses on four buttons and shows or hides the GM button accordingly.
 * OnUpdate keeps the buttons active only on the settings page and resets the progress elsewhere,
 * while OnCheatButtonPressed advances or restarts it.
 */
#include "devtools/panel/Cheat.h"

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "devtools/DevToolsDepth.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Table.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int ButtonCount = 4;
// The button expected at each point; `step` is the index of the next one, and equals 10 once the
// sequence is complete.
constexpr int steps[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
/// The screen's margin, where no control of the settings lies.
constexpr float Height = Theme::Margin;

}  // namespace

Cheat::Cheat()
    : Camera(DevToolsDepth::Cheat),
      buttons(AddInactive<Grid>(Place::BottomBand(Height), ButtonCount, Height)) {
    for (int i = 0; i < ButtonCount; ++i) {
        auto& button = buttons.Add<Button>({}, "cheat" + std::to_string(i));
        button.autoPlayNextNote = false;
        button.onClick.Connect(*this, [this, i] { OnCheatButtonPressed(i); });
    }
}

void Cheat::OnUpdate() {
    const SceneManager& router = SceneManager::Instance();
    buttons.SetActive(router.CurrentScene == Scenes::HomeUI &&
                      router.currentGroupHomeUI == GroupHomeSceneType::SettingUI);
    // Leaving the settings loses a half-entered sequence, but does not hide a button already
    // revealed.
    if (!buttons.IsActiveSelf()) step = 0;
}

void Cheat::OnCheatButtonPressed(int button) {
    // The length check has to come first, as a press after the tenth would otherwise read past the
    // array.
    if (step == std::size(steps) || button != steps[step] || !GameConfigs().cheatEnabled) {
        // A wrong press of button 0 already counts as a new start: 0, 1, 0 leaves `step` at 1,
        // whereas 0, 2 leaves it at 0.
        step = button == steps[0] ? 1 : 0;
        SceneManager::Instance().HideGmCommand();
    } else if (++step == std::size(steps)) {
        SceneManager::Instance().ShowGmCommand();
    }
}

}  // namespace Tovrenix::Melodrift
