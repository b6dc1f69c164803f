#pragma once

#include "core/scenes/SSController.h"
#include "online/match/OnlMainGameLayout.h"
#include "online/match/RoomLink.h"
#include "online/messages/Pushes.h"

namespace Tovrenix::Melodrift {

/// The screen of one battle, from loading the room's song to the result. The lobby has put the song into
/// the session and the room into the front end.
class OnlMainGameController : public SSController {
public:
    OnlMainGameController();

    void OnFocus(bool isFocus) override;

private:
    void OnEnable() override;
    void OnQuit() override;
    void OnDisable() override;

    // Up to the first tile
    void LoadSessionSong();
    void OnLevelLoaded();
    void OnRoomSyncStatus(const M_S_Sync_Room_Status& push);
    void OnRoomReadyToPlay(const M_S_Ready_Play_Room& push);
    void StartWhenReady();
    void CountDownCompleted();

    // Play and its end
    void OnRoomSyncBehavior(const M_S_SyncUserBehavior& push);
    void OnMeDie();
    void OnRoomFinish(const M_S_Finish& push);
    Routine IEFinishGame();
    Routine waitShowResult();
    void HideGame();
    void ShowFinalResult();

    // Failures
    void Fail(const std::string& messageKey);
    void OnServerDisconnect();
    void OnTimeOut();
    void OnHomeButtonClicked();
    /// Ends the screen's reactions; it stays in view.
    void LeaveRoom() { listening.Renew(); }

    RoomLink link;
    const OnlMainGameLayout ui = OnlMainGameLayout::Build(*this);
    Owner listening;
    bool isLevelLoaded = false;
    /// The server has said that everyone has loaded the song.
    bool isRoomReady = false;
    /// A failure's box has been shown.
    bool hasError = false;
    bool onFinishRom = false;
};

}  // namespace Tovrenix::Melodrift
