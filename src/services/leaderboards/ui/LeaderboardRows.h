#pragma once

#include "engine/draw/Panel.h"
#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

class FacebookAvatar;
struct PlayerRecord;
struct SongRecord;

/// What the rows of both leaderboards share: rank, picture, name, and a highlight on the player's own.
class LeaderboardRow : public Panel {
public:
    static constexpr float Height = 156;
    static constexpr float Gap = 16;

protected:
    /// `resultWidth` is kept free at the right.
    explicit LeaderboardRow(float resultWidth);
    void ShowPlayer(const std::string& userId, const std::string& userName, bool isMe, int rank);

private:
    Panel& medal;
    Label& lblIndex;
    FacebookAvatar& avatar;
    Label& lblUserName;
};

class LeaderboardItemView : public LeaderboardRow {
public:
    LeaderboardItemView();
    void InitUI(const PlayerRecord& record, int rank);

private:
    Label& lblTotalGrown;
    Label& lblTotalStar;
};

class SongLeaderboardItemView : public LeaderboardRow {
public:
    SongLeaderboardItemView();
    void InitUI(const SongRecord& record, int rank);

private:
    Label& lbScore;
    /// Three stars, then three crowns.
    std::vector<Node*> stars;
};

}  // namespace Tovrenix::Melodrift
