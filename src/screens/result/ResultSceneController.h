#pragma once

#include "core/scenes/SSController.h"
#include "screens/result/LeaderboardMessages.h"
#include "screens/result/ResultLayout.h"
#include "screens/result/SongResult.h"
#include "services/sharing/SocialPost.h"

namespace Tovrenix::Melodrift {

/// Follows every solo game: stores and shows its result, and offers the next steps.
class ResultSceneController : public SSController {
public:
    ResultSceneController();

    void OnKeyBack() override { Menu(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowVideoOffer();
    void DisplaySongResult();
    void ShowLiked();
    void RefreshRetryOptions();
    void UpdateFreeSongTime();
    Routine DelayAnimation();
    Routine PlayAnimation();
    void OnSongUnlocked(const SongPtr& unlocked);

    /// While the screen is being left or photographed.
    bool IsBusy() const;
    void Replay();
    void ReplayEndless();
    void PlayNewSong();
    void Menu();
    void LikeSong();
    void ShowVideoReward();
    void ShowSongLeaderboard();
    void Share();

    const ResultLayout layout = ResultLayout::Build(*this);
    LeaderboardMessages& messages = Add<LeaderboardMessages>({}, layout.messages, layout.tools.rankUpIcon);
    SocialPost& socialPostScript = Add<SocialPost>({}, layout.tools.shareIcon, layout.tools.waitingObject);
    SongPtr song;
    SongResult result;
    /// Unlocked while this screen is up.
    SongPtr newSong;
    bool inFreePeriod = false;
};

}  // namespace Tovrenix::Melodrift
