#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

class AutoScroll;
struct PlayerSong;

/// The tile under the start tile: the song's title and the player's record on it.
class InfoTile : public Panel {
    Node& content;

public:
    InfoTile();

    /// `record` is null for a song that has never been played.
    void SetSongInfo(const std::string& title, const PlayerSong* record);
    void ShowBattleSong(const std::string& title, bool premium);

    Button& listenButton;

private:
    void Show(const std::string& title, bool isBattle);
    void ShowTitle(const std::string& title);

    AutoScroll& titleWindow;
    Label& lbSongTitle;
    Label& lbHighScore;
    Node& achievement;
    Node& normalIcon;
    Node& premiumIcon;
};

}  // namespace Tovrenix::Melodrift
