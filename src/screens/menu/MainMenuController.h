/*
 * Declares the menu layer, which is a scene controller and at the same time the MenuBar that it
 * registers with SceneManager. Through that interface others set the state, light the right tab
 * and ask where the pictures of lives and diamonds are. The handlers for taps and messages stay
 * private.
 */
#pragma once

#include "core/bus/Message.h"
#include "core/scenes/MenuBar.h"
#include "core/scenes/SSController.h"
#include "screens/menu/MainMenuLayout.h"

namespace Tovrenix::Melodrift {

/// The layer that stays above the screens: the two bars, and the background below everything.
class MainMenuController : public SSController, public MenuBar {
public:
    /// At or below these counts a counter pulses.
    static constexpr int minMetricLife = 3;
    static constexpr int minMetricDiamonds = 3;

    MainMenuController();

    void SetMenuState(MainMenuState next) override;
    void ResetToggleMainMenu(Scenes scene) override;
    void StopIapNotification() override { ui.glowEffectIAP.SetActive(false); }
    Vec2 LivesPosition() const override { return ui.lives.PictureCentre(); }
    Vec2 DiamondsPosition() const override { return ui.diamonds.PictureCentre(); }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnPause(bool paused) override;

private:
    void OpenSongListUI() { SwitchHomeTo(GroupHomeSceneType::SongList); }
    void OpenSettingtUI() { SwitchHomeTo(GroupHomeSceneType::SettingUI); }
    void OpenBattleHome();
    void OpenIAP();
    void OpenLivesPopup();
    void OpenUserInfoPopup();
    void OpenLeaderboard();
    static void SwitchHomeTo(GroupHomeSceneType panel);

    void RefreshUserView();
    void RefreshWarnings();
    void RefreshGlows();
    void OnLifeGenerateTimeCountdown(const Message& message);
    void OnUserLifeChanged();
    void OnDiamondChanged();
    void OnUserPlayRecordChanged();
    void PlayAnmMinusLifeWhenPlaySong();

    // Has to be declared before lightsPerSecond, which reads the built layout while the members
    // are initialised.
    MainMenuLayout ui = MainMenuLayout::Build(*this);
    // Keeps the rate as built, because OnStart may set the live one to 0 and OnEnable needs the
    // old value back.
    const float lightsPerSecond = ui.bgAnim.style.rate;
    MainMenuState currentState = MainMenuState::HideAll;
    // The pending switch-off after HideAll, kept so that the next change of state can stop it.
    RoutineHandle deactivation;
};

}  // namespace Tovrenix::Melodrift
