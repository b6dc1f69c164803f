// The field before play, and what a press does.

#include "gameplay/field/InGameUIController.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "engine/draw/Display.h"
#include "engine/input/Input.h"
#include "gameplay/session/Gameplay.h"
#include "gameplay/session/PlayMode.h"
#include "gameplay/view/FieldView.h"
#include "gameplay/view/InfoTile.h"
#include "gameplay/view/NoteStart.h"
#include "gameplay/view/PerfectSystem.h"
#include "gameplay/view/PlayHud.h"
#include "profile/ProfileHelper.h"
#include "profile/SaturatingAdd.h"
#include "profile/achievements/AchievementHelper.h"

namespace Tovrenix::Melodrift {

// The view is built from the camera, the track and `gameOver.redTile`, so those members must stay
// declared before it.
InGameUIController::InGameUIController(Gameplay& gameplay)
    : gameplay(gameplay),
      judge(*this, gameplay),
      view(Add<FieldView>(Place::Fill(), noteCamera, track, gameOver.redTile)) {
    noteCamera.canvas = App().display.CanvasSize();
    // Zoom, scale and visible height are all computed from the canvas, so a stale size would put
    // touches in the wrong place.
    App().display.onScreenChanged.Connect(*this, [this] { noteCamera.canvas = App().display.CanvasSize(); });
    gameplay.OnGameReady.Connect(this, &InGameUIController::OnGameplayReady);
    gameplay.OnGameStarted.Connect(this, &InGameUIController::OnGameplayStarted);
    view.songInfo.listenButton.onClick.Connect(this, &InGameUIController::PlayAutoGame);
}

void InGameUIController::OnEnable() {
    App().input.SetLaneLocator(WhileActive(), [this](int lane) { return LocateKey(lane); });
}

void InGameUIController::ResetForNewGame() {
    // An ending may still be waiting with a pointer to a missed note. It is stopped before the
    // track is cleared, and before the camera returns to 0.
    ending.Stop();
    gameOver.Reset();
    judge.Reset();
    track.Clear();
    noteCamera.y = 0;
    cacheDeltaMove = 0;
    // Touches are refused from here until `OnGameplayReady` opens the field.
    gameplayState = GameplayState::LOADING;
    view.ShowOpening();
    view.startObj.ResetForNewGame(App().random.Range(0, Field::TILE_COLUMN), !PlayMode::IsOnline());
}

void InGameUIController::CreateNewNote(const TilePlacement& tile, std::optional<BonusType> bonus) {
    track.CreateNewNote(tile, gameplay.GetSpeedRatio());
    // A bonus shares the placement and speed ratio of the note made with it, but lives in a list
    // of its own.
    if (bonus) track.listBonusTiles.emplace_back(tile, *bonus, gameplay.GetSpeedRatio());
}

void InGameUIController::OnGameplayReady() {
    // The level data is used unchecked, so it must be cached before the session announces that it
    // is ready.
    const SongDataModel& song = gameplay.CachedLevelData()->songData;
    if (PlayMode::IsOnline())
        view.songInfo.ShowBattleSong(song.name,
                                     std::ranges::count(GameConfigs().battlesPremiumSongs, song.ID) > 0);
    else
        view.songInfo.SetSongInfo(song.name, ProfileHelper::Instance().GetSong(song.storeID));
    gameplayState = GameplayState::READY;
}

void InGameUIController::OnGameplayStarted() {
    // The exchange sets the state and tells what it was, so a repeated start signal does not hide
    // the opening twice.
    if (std::exchange(gameplayState, GameplayState::PLAYING) != GameplayState::PLAYING) view.HideOpening();
}

void InGameUIController::PlayAutoGame() {
    if (gameplayState != GameplayState::READY) return;
    // Set before `StartGame`, so that the run is already a listening one when it begins.
    PlayMode::Session().listen = true;
    AnalyticsHelper::Instance().LogPracticePlay();
    gameplay.StartGame();
}

// `reach` forgives a touch that lands above the tile, not one below it. For a tile from 400 to 880
// and a reach of 100, heights from 400 to 980 count. The column must match exactly.
bool InGameUIController::IsOnStartTile(FieldPoint touch, float reach) const {
    if (!view.startObj.IsShown()) return false;
    const TilePlacement tile = view.startObj.Placement();
    return static_cast<int>(touch.x) / Field::tileWidth == tile.column && touch.y >= tile.bottom &&
           touch.y - reach <= tile.bottom + tile.height;
}

void InGameUIController::PressStartTile() {
    if (!view.startObj.IsClickable()) return;
    // Asked before the game starts, because the start signal hides the opening.
    if (view.startObj.IsShown()) view.ShowPress(CentreOf(view.startObj.Placement()));
    gameplay.StartGame();
    if (PlayMode::IsOnline()) return;
    ProfileHelper& profile = ProfileHelper::Instance();
    // Only runs that are not online are counted. The sum saturates, so a full counter stays at its
    // limit.
    profile.SetPlaySongCount(SaturatingAdd(profile.PlaySongCount(), 1));
    AnalyticsHelper::Instance().LogSongStart(gameplay.CachedLevelData()->songData);
}

void InGameUIController::OnProcessInputControl() {
    const bool isOpen = gameplayState == GameplayState::READY || gameplayState == GameplayState::PLAYING;
    // The judge is called even while the field is closed, and is told so. `canTouch` is the switch
    // that the continue popup turns off.
    judge.ProcessTouches(canTouch && isOpen);
    // Held notes depend on the session's stage alone, not on `canTouch`.
    if (gameplay.CurrentGameStage() == GameState::Playing) judge.ProcessWaitPressNotemulti();
}

// Scores the first point of any note. A long one earns the rest in `Fill`: with a score of 5 it
// brings 1 here and 4 there.
void InGameUIController::Press(NoteSimple& note, std::optional<TouchCover> touch) {
    note.Press(App().clock.Time());
    // Sounds that were already chosen for the note are kept.
    if (!note.sounds) note.sounds = &gameplay.ChooseSounds(*note.tile.data);
    if (auto* multi = dynamic_cast<NoteMulti*>(&note)) multi->isActiveAuto = PlayMode::PlaysItself();
    gameplay.IncreaseAndShowScore(1);
    gameplay.TileFinished();
    AchievementHelper::Instance().LogAchievement("totalNoteHit");
    if (touch) gameplay.hud.perfectSystem.CheckNoteGoInLineAndShowPerfact(*touch);

    TilePlacement lowestRow = note.tile;
    // A long tile shows the effect in its lowest row, 240 units above its bottom edge, and not
    // halfway up its whole length. Only this copy is shortened.
    lowestRow.height = Field::TileHeight;
    view.ShowPress(CentreOf(lowestRow));
}

void InGameUIController::PressBonus(NoteBonus& bonus) {
    // A bonus that is no longer clickable is ignored, so it is not paid again.
    if (!bonus.IsClickable()) return;
    bonus.Press(App().clock.Time());
    gameplay.ProcessBonusTile(bonus);
    AchievementHelper::Instance().LogAchievement("pickDiamondInGame");
    view.ShowPress(CentreOf(bonus.tile));
}

// On a screen of scale 0.75 a scroll of 12 units fills 12 / 0.75 = 16. From scale 1 upwards the
// scroll is used as it is.
void InGameUIController::Fill(NoteMulti& note) {
    // A wide screen shows fewer rows, so its notes fill faster.
    const float addY = cacheDeltaMove / std::min(noteCamera.Scale(), 1.f);
    // The remaining points and the second effect wait until the note reports true; until then each
    // call only adds height.
    if (!note.IncreaseActiveHeight(addY, App().clock.Time())) return;
    gameplay.IncreaseAndShowScore(note.tile.data->score - 1);
    view.ShowPress({CentreOf(note.tile).x, noteCamera.ToCanvas({0, note.Top()}).y});
}

void InGameUIController::GameOverByPressWrong(FieldPoint touch) {
    AchievementHelper::Instance().LogAchievement("totalMiss");
    // The handle is kept so that `ResetForNewGame` can stop the ending halfway.
    ending = StartRoutine(EndRun(gameOver.WrongTap(touch)));
}

Vec2 InGameUIController::CentreOf(const TilePlacement& tile) const {
    // Half a column is added to reach the middle: column 2 gives 2.5 * 272 = 680.
    return noteCamera.ToCanvas({(tile.column + 0.5f) * Field::tileWidth, tile.bottom + tile.height / 2.0});
}

std::optional<TilePlacement> InGameUIController::NextTile() const {
    if (view.startObj.IsShown()) return view.startObj.Placement();
    const NoteSimple* lowest = track.LowestPlayable();
    return lowest ? std::optional(lowest->tile) : std::nullopt;
}

std::optional<Vec2> InGameUIController::LocateKey(int lane) const {
    constexpr float AboveBottomEdge = 240;
    const std::optional<TilePlacement> tile = NextTile();
    if (!tile || tile->bottom >= noteCamera.Top()) return std::nullopt;
    // The key lands in the middle of its lane, at half the height of a 480-unit row. It therefore
    // meets the next tile's lowest row if the lane is right, and counts as a touch beside it if
    // not.
    return noteCamera.ToCanvas({(lane + 0.5f) * Field::tileWidth, tile->bottom + AboveBottomEdge});
}

}  // namespace Tovrenix::Melodrift
