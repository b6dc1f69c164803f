#pragma once

#include "core/data/SongDataModel.h"

namespace Tovrenix::Melodrift {

enum class GAME_PLAY_MODE { NORMAL = 0, ONLINE = 1 };

/// What the menus, the game and the result screen hand to each other.
struct SessionDataModel {
    /// The song being played or last played; null before the first.
    SongPtr song;
    bool needAttentionAchievement = false;
    bool songListFromResult = false;
    GAME_PLAY_MODE playMode = GAME_PLAY_MODE::NORMAL;
    /// The song plays by itself, for listening.
    bool listen = false;
    bool endless = false;
    bool autoplay = false;
};

}  // namespace Tovrenix::Melodrift
