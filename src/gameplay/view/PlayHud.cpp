/*
 * Builds the score, rating, bars and notices over the field, and switches them between play,
 * listening and waiting. Reset sets up a run and undoes what listening changed. A reached
 * milestone goes to the bars if they are active, and otherwise to a routine that shows a row of
 * stars or crowns for a moment. That routine and the hint's pulse are kept in members so that a
 * later call can stop them.
 */
#include "gameplay/view/PlayHud.h"

#include "engine/draw/Particles.h"
#include "engine/text/Icon.h"
#include "gameplay/session/Milestones.h"
#include "gameplay/view/DiamondEffectController.h"
#include "gameplay/view/MilestoneBars.h"
#include "gameplay/view/NumericSprite.h"
#include "gameplay/view/PerfectSystem.h"
#include "gameplay/view/PlayTheme.h"
#include "kit/IconButton.h"
#include "kit/Motion.h"
#include "kit/RecordView.h"
#include "kit/ScreenRatio.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float MarkerSize = 150;
// The two record views and their sparks share this spot, so one view is hidden before the other is
// shown.
constexpr Place RecordPlace = Place::Top({0, MarkerSize}, {0, 330});

constexpr ParticleStyle StarSparks{.art = "spark",
                                   .capacity = 90,
                                   .life = {0.6f, 1.2f},
                                   .size = {26, 70},
                                   .speed = {250, 1000},
                                   .spin = {-0.6f, 0.6f},
                                   .gravity = {0, 380},
                                   .drag = 2.6f,
                                   .growth = 0.3f,
                                   .colorA = Theme::Amber,
                                   .colorB = Theme::White};

/// An icon and words on a dark pill.
Panel& AddNotice(Node& parent, const Place& where, const char* icon, const char* key) {
    auto& pill = parent.AddInactive<Panel>(where, PlayTheme::Plate, Panel::Round);
    auto& row = pill.Add<Table>(Place::Centre({0, 80}), Axis::Horizontal, 20);
    row.Add<Icon>(Place::Left({68, 68}), icon, Theme::Amber);
    // The words may take the pill's width less 170: 68 for the icon, 20 for the gap and 41 at
    // either end.
    row.Add<Label>(Place::Left({0, 80}), Text::Key(key), Theme::Heading).HugWidth(where.size.x - 170);
    return pill;
}

Node& AddUnlockedTag(Node& banner) {
    // A child of the banner, so the tag is hidden along with it.
    auto& tag = banner.Add<Panel>(Place::Bottom({320, 62}, {0, -44}), Theme::Rose, Panel::Round);
    tag.Add<Label>(Place::Inset(24, 0, 24, 0), Text::Key("play_endless_unlocked"),
                   Theme::Caption.Colored(Theme::White).With(&TextStyle::font, Font::Bold));
    return tag;
}

}  // namespace

PlayHud::PlayHud()
    : lbScoreDisplay(Add<NumericSprite>(Place::Top({600, 180}, {0, 130}), PlayTheme::Score)),
      perfectSystem(Add<PerfectSystem>(Place::Centre({800, 180}, {0, -160}))),
      diamondEffect(Add<DiamondEffectController>(
          Place::TopRight(DiamondEffectController::DefaultSize, {Theme::Margin, 172}))),
      btnStopAutoPlay(AddInactive<IconButton>(Place::TopRight({150, 150}, {Theme::Margin, Theme::Margin}),
                                              "stop", "stop", Theme::Action, Theme::Ink)),
      bars(AddInactive<MilestoneBars>(Place::Top(MilestoneBars::DefaultSize, {0, 40}))),
      recordviewStars(Add<RecordView>(RecordPlace, "star", MarkerSize)),
      recordviewCrowns(Add<RecordView>(RecordPlace, "crown", MarkerSize)),
      starEffect(Add<Particles>(RecordPlace, StarSparks)),
      endlessLabel(AddNotice(*this, Place::Top({620, 124}, {0, 510}), "all_inclusive", "play_endless")),
      endlessUnlockedText(AddUnlockedTag(endlessLabel)),
      resumeHint(AddNotice(*this, Place::Centre({680, 124}), "touch_app", "play_tap_to_continue")) {
    lbScoreDisplay.name = "score";
    // A wide screen shows fewer rows, so the rating moves down, away from the tiles that are coming.
    AutoPosYByScreenRatio(perfectSystem);
}

void PlayHud::Reset(int reached, bool withBars) {
    // Stopped before the views are hidden, or a routine still waiting would later start its own
    // fade on them.
    showingRecords.Stop();
    for (RecordView* view : {&recordviewStars, &recordviewCrowns}) view->SetVisible(false, 0);
    bars.SetActive(withBars);
    bars.Reset(reached);
    lbScoreDisplay.SetActive(true);
    btnStopAutoPlay.SetActive(false);
    endlessLabel.SetActive(false);
}

void PlayHud::ShowScore(int score) {
    lbScoreDisplay.Set(score);
}

void PlayHud::ShowProgress(int reached, float progress) {
    // `reached` counts the milestones already passed, so it is also the index of the next bar:
    // after 2 that is the third. Past the last there is no bar to fill.
    if (reached < Milestones::Count) bars.SetProgress(reached, progress);
}

void PlayHud::ShowRecordProgress(int reached) {
    if (bars.IsActiveSelf()) return bars.Award(reached);
    // Here `reached` includes the new milestone: with three stars, 3 shows three stars and 5 shows
    // 5 - 3 = 2 crowns.
    const bool isStar = reached <= Milestones::Stars;
    // A routine cut off here no longer hides its own view, so the other kind is hidden by the next
    // line.
    showingRecords.Stop();
    (isStar ? recordviewCrowns : recordviewStars).SetVisible(false, 0);
    showingRecords = StartRoutine(ShowRecords(isStar ? recordviewStars : recordviewCrowns,
                                              isStar ? reached : reached - Milestones::Stars));
}

Routine PlayHud::ShowRecords(RecordView& view, int count) {
    constexpr int SparksEach = 22;
    view.ShowNumRecord(count);
    view.SetVisible(true, 0.25f);
    for (int i = 0; i < count; ++i) {
        // The markers pop in 0.1 seconds apart, while the sparks of the whole row burst at once.
        Motion::PopIn(view.Marker(i), i * 0.1f);
        starEffect.Burst(SparksEach, starEffect.CanvasToLocal(view.Marker(i).CanvasBounds().Centre()));
    }
    // Counted from the start of the quarter-second fade-in, so the row stands in full for about a
    // second.
    co_await Seconds(1.25);
    view.SetVisible(false, 1.5f);
}

void PlayHud::ShowEndlessLabel(bool newlyUnlocked) {
    endlessUnlockedText.SetActive(newlyUnlocked);
    endlessLabel.SetActive(true);
    // Cancels a fade left over from HideEndlessLabel, which would hide the label again. PopIn has
    // to come after it, or its own tween could be stopped too.
    endlessLabel.StopTweens();
    endlessLabel.alpha = 1;
    Motion::PopIn(endlessLabel);
}

void PlayHud::HideEndlessLabel(float delay) {
    endlessLabel.FadeTo(0, Theme::Smooth).Delay(delay).OnComplete([this] { endlessLabel.SetActive(false); });
}

void PlayHud::ShowListening(bool canStop) {
    lbScoreDisplay.SetActive(false);
    // With the bars off, ShowRecordProgress turns to the record views instead.
    bars.SetActive(false);
    btnStopAutoPlay.SetActive(canStop);
}

void PlayHud::ShowWaiting(bool waiting) {
    // Asking for the present state again changes nothing, so repeated calls do not restart the
    // pulse.
    if (waiting == resumeHint.IsActiveSelf()) return;
    resumeHint.SetActive(waiting);
    hintPulse.Kill();
    if (waiting) hintPulse = Motion::Pulse(resumeHint);
}

}  // namespace Tovrenix::Melodrift
