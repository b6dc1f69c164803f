#pragma once

#include "core/data/GameManager.h"

/// What kind of play the session record asks for.
namespace Tovrenix::Melodrift::PlayMode {

inline SessionDataModel& Session() {
    return GameManager::Instance().SessionData();
}
inline bool IsOnline() {
    return Session().playMode == GAME_PLAY_MODE::ONLINE;
}
/// The field presses the tiles that the player leaves.
inline bool PlaysItself() {
    return Session().listen || Session().autoplay;
}

}  // namespace Tovrenix::Melodrift::PlayMode
