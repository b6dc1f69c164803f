/*
 * Drives the launched game from the song list: opening popups, checking where it comes to rest and
 * taking pictures. The fixed waits run after a scene has arrived, to let its animation end, so
 * Start comes before the other calls.
 */
#include "support/HomeGame.h"

#include "core/scenes/SceneManager.h"
#include "engine/draw/Display.h"
#include "profile/DailyRewardManager.h"

namespace Tovrenix::Melodrift {

void HomeGame::Start() {
    LaunchToHome();
    if (DailyRewardManager::Instance().Claimable()) Press("DailyRewardPopUp/claim");
    WaitFor(Scenes::HomeUI);
    Wait(1.4);
}

void HomeGame::Open(Scenes popup, std::any data) {
    Use();
    SceneManager::Instance().OpenPopup(popup, std::move(data));
    WaitFor(popup);
    Wait(0.6);
}

bool HomeGame::SettlesOn(Scenes scene) {
    Wait(0.8);
    return FrontScene() == GetName(scene);
}

void HomeGame::WatchVideo() {
    Wait(5.4);
}

void HomeGame::ShootAllShapes(const std::string& name) {
    // The plain shape comes last, which leaves the window at 540 by 960 for whatever the test does
    // next.
    const std::pair<const char*, PixelSize> shapes[] = {
        {"-tablet", {720, 960}}, {"-long", {432, 960}}, {"", {540, 960}}};
    for (const auto& [ending, size] : shapes) {
        Use().display.SetWindowSize(size);
        Step(2);
        Shoot(name + ending);
    }
}

}  // namespace Tovrenix::Melodrift
