/*
 * Blends the sky behind the field towards the colours of the current mood, with drifting lights,
 * bubbles and snow on top. Reset, ShowMilestone and ShowListening record a mood and set emission
 * rates; OnUpdate then moves the colours a little each frame. The mood doubles as the index into
 * PlayTheme::Skies, so the enum and that table must keep the same order.
 */
#include "gameplay/view/PlaySky.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/draw/Particles.h"
#include "gameplay/view/GhostMoveControll.h"
#include "gameplay/view/PlayTheme.h"
#include "kit/ScreenRatio.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int FewBubbles = 10;
constexpr int ManyBubbles = 50;
/// Flakes a second
constexpr float SnowRate = 11;

/// Between the score above and the rating below.
constexpr Vec2 GhostSpots[] = {
    {0.13f, 0.33f}, {0.87f, 0.24f}, {0.38f, 0.27f}, {0.86f, 0.32f}, {0.14f, 0.19f}};
constexpr float GhostOpacity = 0.5f;

constexpr ParticleStyle Lights{.art = "glow",
                               .capacity = 12,
                               .rate = 1.1f,
                               .life = {6, 11},
                               .size = {70, 330},
                               .speed = {14, 40},
                               .heading = {-0.1f, 0.1f},
                               .fadeIn = 0.35f,
                               .fadeOut = 0.35f,
                               .colorA = Theme::White.WithAlpha(0.16f),
                               .colorB = Theme::White.WithAlpha(0.36f)};
// No rate is given, because ShowBubbles sets it. The capacity equals the largest count that is
// asked for.
constexpr ParticleStyle Bubbles{.art = "play/bubble",
                                .capacity = ManyBubbles,
                                .life = {3, 5},
                                .size = {30, 110},
                                .speed = {60, 190},
                                .heading = {-0.04f, 0.04f},
                                .growth = 1.25f,
                                .fadeIn = 0.2f,
                                .fadeOut = 0.3f,
                                .colorA = Theme::White.WithAlpha(0.3f),
                                .colorB = Theme::White.WithAlpha(0.7f)};
constexpr ParticleStyle Snow{.art = "play/snowflake",
                             .capacity = 48,
                             .life = {3, 5},
                             .size = {22, 54},
                             .speed = {110, 260},
                             .heading = {0.5f, 0.56f},
                             .spin = {-0.25f, 0.25f},
                             .fadeIn = 0.15f,
                             .fadeOut = 0.3f,
                             .colorA = Theme::White.WithAlpha(0.45f),
                             .colorB = Theme::White.WithAlpha(0.9f)};

}  // namespace

PlaySky::PlaySky()
    : Sky(PlayTheme::Skies[0]),
      particleBubble(Add<Particles>(Place::Fill(), Bubbles)),
      particleSnow(Add<Particles>(Place::Fill(), Snow)) {
    Add<Particles>(Place::Fill(), Lights);
    auto& ghost = Add<GhostMoveControll>(Place::Centre(GhostMoveControll::DefaultSize), GhostSpots);
    ghost.alpha = GhostOpacity;
    AutoScaleYByScreen(ghost, true);
}

void PlaySky::Reset() {
    mood = Mood::Reset;
    ShowBubbles(0);
    ShowSnow(false);
    // A rate of 0 only stops new particles, so those already in the air are cleared as well. The
    // colours are not set here; they blend back in OnUpdate.
    particleBubble.Clear();
    particleSnow.Clear();
}

// Milestones build on each other: 2 and 3 change only the bubbles and keep the sky of 1, and 4
// starts the snow without touching the bubbles. A jump past a step leaves out what that step would
// have turned on.
void PlaySky::ShowMilestone(int reached) {
    switch (reached) {
        case 1: mood = Mood::FirstStar; break;
        case 2: ShowBubbles(FewBubbles); break;
        case 3: ShowBubbles(ManyBubbles); break;
        case 4:
            mood = Mood::FirstCrown;
            ShowSnow(true);
            break;
        case 5: mood = Mood::SecondCrown; break;
        default: mood = Mood::ThirdCrown; break;
    }
}

void PlaySky::ShowListening() {
    mood = Mood::SecondCrown;
    ShowBubbles(ManyBubbles);
    ShowSnow(true);
}

void PlaySky::ShowBubbles(int most) {
    // Rate times lifetime is the number alive, so dividing by the longest life of 5 seconds holds
    // the count to about `most`: 50 gives 10 a second, 10 gives 2.
    particleBubble.style.rate = most / Bubbles.life.high;
}

void PlaySky::ShowSnow(bool on) {
    particleSnow.style.rate = on ? SnowRate : 0;
}

void PlaySky::OnUpdate() {
    constexpr float BlendTime = 0.5f;
    // The exponential makes the blend independent of the frame rate: after 0.5 seconds about 63%
    // of the way is covered, however many frames that took.
    const float share = 1 - std::exp(-App().clock.DeltaTime() / BlendTime);
    const Colors& target = PlayTheme::Skies[static_cast<int>(mood)];
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = Lerp(colors[i], target[i], share);
}

}  // namespace Tovrenix::Melodrift
