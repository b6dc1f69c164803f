// What the session does with tiles: laying them out, and the points, milestones and gifts they bring.

#include "core/session/Counter.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/Gameplay.h"
#include "gameplay/session/PlayMode.h"
#include "gameplay/view/DiamondEffectController.h"
#include "gameplay/view/PlayHud.h"
#include "gameplay/view/PlaySky.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {

// An empty list has to stop here, because the spawner takes the index modulo the list's size.
void Gameplay::GenerateNextTile() {
    if (listTilesData.empty()) return;
    const TilePlacement tile = spawner.Next(App().random);
    const bool withBonus = DropsDiamond(tile);
    // Counted when laid out, so a diamond that the player misses still uses up part of the game's
    // allowance.
    if (withBonus) ++diamondDropped;
    field.CreateNewNote(tile, withBonus ? std::optional(BonusType::Diamond) : std::nullopt);
}

// Indices start at 0 and go on counting through repeats. With 100 tiles, index 100 opens the
// second round and 101 is the first that may carry a diamond. Tiles laid out before the start
// never do, as the state isn't `Playing` yet.
bool Gameplay::DropsDiamond(const TilePlacement& tile) const {
    const GameConfigModel& config = GameConfigs();
    return currentState == GameState::Playing && tile.tileIndex > GetTotalTitles() &&
           tile.data->subType != TileType::Dual && diamondDropped < config.maxDiamondPerGame &&
           speed.currentRunSpeed >= config.speedToDropDiamond &&
           Counter::GetQuantity(Counter::KeyScore) >= config.scoreToDropDiamond &&
           App().random.Between(0, 1.001f) <= config.diamondChance;
}

// Whatever isn't a life pays out diamonds.
void Gameplay::ProcessBonusTile(const NoteBonus& tile) {
    if (tile.bonusType == BonusType::Life) return ProfileHelper::Instance().AddLives(1);
    const int diamonds = GameConfigs().diamondDrop;
    ProfileHelper::Instance().AddDiamonds(diamonds);
    hud.diamondEffect.PlayEffect(field.CentreOf(tile.tile), diamonds);
}

// The duet is looked up by the index of the tile's first note. Without an entry, or when the
// chosen voice is empty, the tile's own notes sound.
const std::vector<NoteData>& Gameplay::ChooseSounds(const TileData& tile) {
    if (tile.duetNode == 0 || tile.notes.empty()) return tile.notes;
    const auto duet = currentLevelData->dicDuetNote.find(tile.notes.front().indexId);
    if (duet == currentLevelData->dicDuetNote.end()) return tile.notes;
    const std::vector<NoteData>& voice = duet->second.GetSuiableSoundPlay(App().clock.FrameRealTime());
    return voice.empty() ? tile.notes : voice;
}

// A score of 0 still refreshes the progress and may bring a milestone; a negative one does
// nothing. The pressed tiles are counted apart, by `TileFinished`.
void Gameplay::IncreaseAndShowScore(int score) {
    if (PlayMode::Session().listen || score < 0) return;
    hud.ShowScore(Counter::Count(Counter::KeyScore, score));
    hud.ShowProgress(currentNumStar, milestones.Progress(currentNumStar, numTileConsumed));
    TryIncreaseSpeed();
}

// Nothing is awarded during a ramp or at the cap. A milestone that falls due in a ramp waits for a
// scored tile after it, and several overdue ones come one at a time. After the last crown each
// endless step multiplies the current speed: a share of 0.05 takes 2 to 2.1.
void Gameplay::TryIncreaseSpeed() {
    if (speed.IsIncreasingSpeed() || speed.IsAtCap()) return;
    if (milestones.IsNextDue(currentNumStar, numTileConsumed))
        AwardMilestone();
    else if (currentNumStar == Milestones::Count && milestones.IsEndlessStep(numTileConsumed))
        RampTo(speed.currentRunSpeed * (1 + speedTableNotes.back()));
}

// The counter's new total becomes the run's count, which keeps the two equal. The factor applies
// to the base speed, so milestones don't compound.
void Gameplay::AwardMilestone() {
    constexpr float EndlessLabelTime = 1.4f;
    currentNumStar = Counter::Count(Counter::KeyStar, 1);
    RampTo(speed.baseRunSpeed * speedTableNotes[currentNumStar]);
    sky.ShowMilestone(currentNumStar);
    if (PlayMode::IsOnline()) return;
    hud.ShowRecordProgress(currentNumStar);
    if (currentNumStar != Milestones::Stars) return;
    // True when this play is the one that earned the third star for the first time.
    hud.ShowEndlessLabel(!endlessUnlocked);
    hud.HideEndlessLabel(EndlessLabelTime);
}

int Gameplay::GetNumTileTillNextStar(int currentStar) const {
    return milestones.TilesTillNext(currentStar, numTileConsumed);
}

// `Count` adds to what is there, so the old value goes first: otherwise game overs at 40 and 70
// percent would leave 110. Listening leaves no value.
void Gameplay::CalcTilesToNextStarOrCrown() const {
    Counter::Remove(Counter::KeyPercenToNextStar);
    if (PlayMode::Session().listen) return;
    const float progress = milestones.Progress(Counter::GetQuantity(Counter::KeyStar), numTileConsumed);
    Counter::Count(Counter::KeyPercenToNextStar, static_cast<int>(progress * 100));
}

}  // namespace Tovrenix::Melodrift
