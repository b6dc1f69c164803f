/*
 * Turns the game that has just ended into a stored result and a screen of next steps. Enabling it
 * reads the session, keeps a copy of the old record, stores the result and fills the layout, and
 * then a chain of routines waits, offers an interstitial and plays the entry. The order matters:
 * the new best is judged against the copy taken before storing, while the retry options read the
 * record after it. The session's mode flags are cleared last, because the earlier steps depend on
 * them. Most button handlers first ask `IsBusy`, so that a second tap cannot start another way
 * out.
 */
#include "screens/result/ResultSceneController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/GameConsts.h"
#include "core/audio/AudioEffect.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "platform/PlayerPrefs.h"
#include "profile/DailyRewardManager.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "screens/rewards/FreeSongTime.h"
#include "services/ads/AdHelper.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* PlaceName = "ResultUI";
constexpr const char* VideoCaptions[] = {"resultscene_videoreward", "unityadstitle"};

// Seconds
constexpr float ScoreDelay = 0.2f;
constexpr float ScoreTime = 0.7f;
constexpr float AnimationDelay = 1;
constexpr float NewBestDelay = 0.85f;
constexpr float AnimationTime = 2.3f;

/// Outlasts the screen, so that the video's two captions take turns.
struct ResultMemory : Singleton<ResultMemory> {
    // Advanced before each use, so a starting value of 1 shows caption 0 first.
    int watchAdTextChoice = 1;
    bool drawn = false;
};

SessionDataModel& Session() {
    return GameManager::Instance().SessionData();
}

}  // namespace

ResultSceneController::ResultSceneController() {
    layout.retry.replay.onClick.Connect(this, &ResultSceneController::Replay);
    layout.retry.endless.onClick.Connect(this, &ResultSceneController::ReplayEndless);
    layout.offers.reward.onClick.Connect(this, &ResultSceneController::ShowVideoReward);
    layout.offers.newSongObj.onClick.Connect(this, &ResultSceneController::PlayNewSong);
    layout.tools.home.onClick.Connect(this, &ResultSceneController::Menu);
    layout.tools.likeButton.onClick.Connect(this, &ResultSceneController::LikeSong);
    layout.tools.leaderboard.onClick.Connect(this, &ResultSceneController::ShowSongLeaderboard);
    layout.tools.share.onClick.Connect(this, &ResultSceneController::Share);
}

void ResultSceneController::OnEnable() {
    SSController::OnEnable();
    // Must be cleared before `Menu` can be called below: `IsBusy` tests this flag, and `Menu`
    // would return without leaving the screen.
    SongManager::Instance().LoadingSong = false;
    song = Session().song;
    // `song` stays null on this path, so nothing past this line may run: the steps below
    // dereference it.
    if (!song) return Menu();

    PlayerSong& record = RecordOf(*song);
    record.lastTime = static_cast<int>(Counter::Instance().startTime);
    // Copies the record into `result.before`. `record` itself refers to the profile's entry, which
    // `StoreSongResult` changes further down.
    result = SongResult::OfLastGame(record);

    // Read before the preference is written below. The first result finishes the onboarding and
    // makes no video offer.
    const bool firstResult = !GameManager::IsOnBoardingDone();
    DailyRewardManager::Instance().SetIsFirstTime(firstResult);
    if (firstResult)
        PlayerPrefs::Instance().SetInt(GameConsts::OnBoarding, 1);
    else
        ShowVideoOffer();
    // `std::exchange` sets the flag and returns its old value, so the draw is made once and later
    // visits only alternate.
    if (ResultMemory& memory = ResultMemory::Instance(); !std::exchange(memory.drawn, true))
        memory.watchAdTextChoice = App().random.Range(0, 2);

    MessageBus::Instance().Subscribe(MessageBusType::SongUnlocked, WhileActive(),
                                     [this](const Message& message) {
                                         // The data may be absent or of another type, so the
                                         // pointer is tested; the handler then receives a null
                                         // song and leaves the offers as they are.
                                         const SongPtr* unlocked = message.DataAs<SongPtr>();
                                         OnSongUnlocked(unlocked ? *unlocked : nullptr);
                                     });
    MessageBus::Instance().Subscribe(MessageBusType::UserDataChanged, WhileActive(), [this] { ShowLiked(); });

    // Storing comes before `RefreshRetryOptions`, so three stars earned in this very game already
    // open the endless mode. It also comes before the two saves, which then include the result and
    // the experience.
    StoreSongResult(song, result);
    AddExp(*song, result);
    AchievementHelper::Instance().LogAchievement("numTurnPlayed");
    ProfileHelper::Instance().SaveLocalUserData();
    PlayerPrefs::Instance().Save();

    DisplaySongResult();
    ShowLiked();
    messages.Show(song);
    RefreshRetryOptions();
    StartRoutine(DelayAnimation());
    // `endless` decides how marks are counted and drawn, and `listen` whether a play is counted,
    // so both must last until here. Left set, they would carry over into the next game.
    Session().autoplay = Session().endless = Session().listen = false;
}

void ResultSceneController::OnUpdate() {
    if (inFreePeriod) UpdateFreeSongTime();
}

void ResultSceneController::ShowVideoOffer() {
    int& choice = ResultMemory::Instance().watchAdTextChoice;
    // Flips between 0 and 1, the two indices of `VideoCaptions`.
    choice = (choice + 1) % 2;
    layout.offers.lbWatchAd.SetText(Text::Key(VideoCaptions[choice]));
    layout.offers.lbDiamond.SetText("x" + std::to_string(GameConfigs().videoAdsReward));
    AnalyticsHelper::Instance().LogRewardVideoButtonShown(PlaceName, VideoCaptions[choice]);
    layout.offers.reward.SetActive(AdHelper::Instance().RewardVideoAvailable());
}

void ResultSceneController::DisplaySongResult() {
    const ResultLayout::Outcome& outcome = layout.outcome;
    outcome.songName.SetText(song->name);
    Motion::SlideIn(outcome.songName, 0, {0, -40});
    // Waits for the title to begin sliding in, then counts up to the score over 0.7 seconds.
    After(Seconds(ScoreDelay), [this] { layout.outcome.lbScore.RollTo(result.score, ScoreTime); });

    // Stars give way to crowns as soon as there is one: with 3 stars and 2 crowns, two crowns
    // light up. An endless game shows crowns even when none was earned.
    if (result.crown == 0 && !Session().endless)
        outcome.marks.Show("star", result.star);
    else
        outcome.marks.Show("crown", result.crown);

    // Compares with the copy in `result.before`, since the stored record already holds the new
    // score. An equal score is no new best, nor is 0 on a song without a score.
    outcome.bestBadge.fill = result.IsNewBest() ? Theme::Rose : Theme::Well;
    outcome.lbHighScore.SetText(
        result.IsNewBest() ? Text::Key("newbest")
                           : Text("{0} {1}").With(Text::Key("maingame_highscore")).With(result.before.score));
}

void ResultSceneController::ShowLiked() {
    const bool liked = SongManager::Instance().IsFavorite(song);
    layout.tools.songLiked.SetActive(liked);
    layout.tools.songNotLiked.SetActive(!liked);
}

void ResultSceneController::RefreshRetryOptions() {
    const ResultLayout::Retry& retry = layout.retry;
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    const int freeSeconds = daily.FreeSongSecondsRemaining();
    // Both ends are excluded: the countdown shows neither at zero nor while the full period
    // remains.
    inFreePeriod =
        song == daily.FreeSongLimitedTime() && freeSeconds > 0 && freeSeconds < daily.FreeSongMaxSeconds();
    retry.timeBadge.SetActive(inFreePeriod);
    if (inFreePeriod) UpdateFreeSongTime();

    const PlayerSong& record = RecordOf(*song);
    // Reads the stored record and not this game's stars, so endless stays open after a weaker
    // replay.
    retry.ShowEndless(record.stars >= SongResult::MostMarks);

    const bool byVideo = IsTrialSong(*song);
    // Trials of a trial song are shown only while a video is available; other songs need just a
    // count above 0.
    const bool showTrials = record.trials > 0 && (!byVideo || AdHelper::Instance().RewardVideoAvailable());
    retry.timesBadge.SetActive(showTrials);
    retry.timesText.SetText(Text::Number(record.trials));
    if (showTrials && byVideo)
        AnalyticsHelper::Instance().LogRewardVideoButtonShown(PlaceName, song->storeID);
}

void ResultSceneController::UpdateFreeSongTime() {
    const int seconds = DailyRewardManager::Instance().FreeSongSecondsRemaining();
    // When the time runs out, the refresh finds no seconds left, clears `inFreePeriod` and hides
    // the badge. It does not call back here at zero, so the two methods cannot loop.
    if (seconds <= 0) return RefreshRetryOptions();
    ShowFreeSongTime(layout.retry.timeText, seconds);
}

Routine ResultSceneController::DelayAnimation() {
    co_await Seconds(AnimationDelay);
    const NoParamCallback play = Guard([this] { StartRoutine(PlayAnimation()); });
    // The same callback fills both parameters, so the entry starts whichever of them the ad helper
    // calls.
    AdHelper::Instance().ShowInterstitial(play, play);
}

// Runs on one timeline: the entry at 0, the new-best effect at 0.85 seconds and the release of
// input at 2.3. The second wait is the difference, 1.45 seconds, so changing `NewBestDelay` does
// not move the end.
Routine ResultSceneController::PlayAnimation() {
    layout.PlayEntry();
    if (result.score != 0) Motion::Celebrate(layout.outcome.lbScore);
    GameManager::Instance().PlayMusicBackground();

    co_await Seconds(NewBestDelay);
    layout.outcome.newBestParticle.SetActive(result.IsNewBest());
    if (result.IsNewBest()) AudioEffect::Instance().PlaySound(Clips::Reward);

    co_await Seconds(AnimationTime - NewBestDelay);
    // Input opens only when the 2.3 seconds that `PlayEntry` may take are over.
    layout.BoxDisableInput.SetActive(false);
}

void ResultSceneController::OnSongUnlocked(const SongPtr& unlocked) {
    // Kept for `PlayNewSong`, which does nothing while it is null.
    newSong = unlocked;
    if (!newSong) return;
    // Hides the video offer first, because both offers occupy the same place.
    layout.offers.reward.SetActive(false);
    layout.offers.newSongObj.SetActive(true);
    layout.offers.newSongTitle.SetText(newSong->name);
    Motion::PopIn(layout.offers.newSongObj);
}

bool ResultSceneController::IsBusy() const {
    return socialPostScript.isTakingScreenshot || SongManager::Instance().LoadingSong ||
           SceneManager::Instance().CurrentScene == Scenes::HomeUI;
}

void ResultSceneController::Replay() {
    if (!IsBusy()) SongManager::Instance().TryToPlay(song, PlaceName, "replay");
}

void ResultSceneController::ReplayEndless() {
    // Tested here as well as in `Replay`, so that a tap on a busy screen leaves the session's
    // `endless` flag alone.
    if (IsBusy()) return;
    // Without a life the song does not start, and the flag must not wait for the next one that does.
    Session().endless = LivesManager::Instance().CanPlaySong();
    Replay();
}

void ResultSceneController::PlayNewSong() {
    if (newSong && !IsBusy()) SongManager::Instance().TryToPlay(newSong, PlaceName);
}

// Serves the home button, the back key and the case without a song, so it must not touch `song` or
// `result`.
void ResultSceneController::Menu() {
    if (IsBusy()) return;
    Session().songListFromResult = false;
    // The back key can come before the entry animation, which starts the music.
    if (GameManager& game = GameManager::Instance(); !game.MusicBackgoundSource.IsPlaying())
        game.PlayMusicBackground();
    SceneManager::Instance().OnProgressChangeScene(Scenes::HomeUI, GroupHomeSceneType::SongList);
}

void ResultSceneController::LikeSong() {
    SongManager::Instance().ToggleFavorite(RecordOf(*song), song);
    // Swaps the two icons before the punch, so that a newly liked song has its icon active when
    // the motion starts.
    ShowLiked();
    Motion::Punch(layout.tools.songLiked, 1.6f);
}

void ResultSceneController::ShowVideoReward() {
    if (IsBusy()) return;
    AnalyticsHelper::Instance().LogRewardVideoButtonClicked(PlaceName,
                                                            layout.offers.lbWatchAd.GetText().Source());
    AdHelper::Instance().ShowRewardVideo(
        RewardType::Ruby, Guard([this] {
            // Without a main menu there is no diamond counter to fly to, so the animation is left
            // out.
            if (const MenuBar* menu = SceneManager::Instance().MainMenu())
                Motion::FlyRewards("diamond", GameConfigs().videoAdsReward,
                                   layout.offers.lbDiamond.CanvasBounds().Centre(), menu->DiamondsPosition());
        }));
}

void ResultSceneController::ShowSongLeaderboard() {
    if (!IsBusy()) SceneManager::Instance().OpenPopup(Scenes::SongLeaderboardPopup, song);
}

void ResultSceneController::Share() {
    if (IsBusy()) return;
    AnalyticsHelper::Instance().LogClickItem("Share Facebook in RESULT");
    socialPostScript.ShareScreenshot();
}

}  // namespace Tovrenix::Melodrift
