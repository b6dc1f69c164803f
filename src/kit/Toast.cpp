/*
 * Reuses one bubble for all notices: Show swaps the text and restarts Linger, which brings the
 * bubble in, waits and takes it out, while OnLayout fits the bubble to the words. All of its
 * timing is in real time, so it does not depend on the speed of game time.
 */
#include "kit/Toast.h"

#include "core/scenes/SSSceneLayers.h"
#include "engine/text/TextBlock.h"
#include "kit/Card.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr Vec2 LargestText{840, 220};
constexpr Vec2 Padding{48, 30};
constexpr float Rise = 40;
/// From the foot of the screen: popups keep their buttons above it, and the menu bar under a notice still
/// takes its touches.
constexpr float Lift = 2 * Theme::Margin;

}  // namespace

Toast::Toast()
    : bubble(AddInactive<Card>(Place::Bottom({}, {0, Lift}), Theme::Ink.WithAlpha(0.94f))),
      label(bubble.Add<Label>(Place::Centre(LargestText), "", Theme::Body.Wrapped())) {
    depth = SSSceneLayers::AboveLoadingDepth + 50;
    place = Place::Fill();
    label.name = "toast";
}

void Toast::Show(Text text, float seconds) {
    Toast& toast = Instance();
    toast.label.SetText(std::move(text));
    // The old routine would otherwise hide the new notice when its own time ran out.
    toast.lingering.Stop();
    toast.lingering = toast.StartRoutine(toast.Linger(seconds));
}

Routine Toast::Linger(float seconds) {
    bubble.SetActive(true);
    bubble.alpha = 0;
    bubble.shift = {0, Rise};
    bubble.FadeTo(1, Theme::Quick).InRealTime();
    bubble.ShiftTo({}, Theme::Smooth).WithEase(Ease::OutBack).InRealTime();
    // The wait includes the entrance: the default 2.5 seconds plus the fade of 0.36 make 2.86 in
    // all.
    co_await RealSeconds(seconds);
    bubble.FadeTo(0, Theme::Smooth).InRealTime();
    co_await RealSeconds(Theme::Smooth);
    bubble.SetActive(false);
}

void Toast::OnLayout() {
    // Words of 300 by 50 give a bubble of 396 by 110.
    if (bubble.IsActive()) bubble.place.size = label.Block().Size() + Padding * 2;
}

}  // namespace Tovrenix::Melodrift
