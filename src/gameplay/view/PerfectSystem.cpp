/*
 * Rates a press by its distance from the perfect line, and shows the rating with a count of
 * perfect presses in a row. A press stores its time, text and tint, and OnLayout derives scale and
 * fading from the age, so a new press restarts the display without tweens to cancel.
 */
#include "gameplay/view/PerfectSystem.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "engine/draw/Particles.h"
#include "gameplay/view/NumericSprite.h"
#include "gameplay/view/PlayTheme.h"

namespace Tovrenix::Melodrift {
namespace {

// Seconds
constexpr float PopTime = 0.2f;
// The lives include the fade: the word starts to go at 0.55 seconds and is gone at 0.75, the
// streak at 0.7 and 0.9.
constexpr float WordLife = 0.75f;
constexpr float StreakLife = 0.9f;
constexpr float FadeTime = 0.2f;

struct RatingLook {
    const char* key;
    Fill tint;
};
// Indexed by the value of Rating, so the order has to match the enum.
constexpr RatingLook Looks[] = {
    {"play_rating_cool", Theme::White},
    {"play_rating_great", {Theme::White, Lerp(Theme::Aqua, Theme::White, 0.3f)}},
    {"play_rating_perfect", {Lerp(Theme::Amber, Theme::White, 0.6f), Theme::Amber}}};

constexpr ParticleStyle Sparkle{.art = "spark",
                                .capacity = 24,
                                .life = {0.3f, 0.55f},
                                .size = {22, 46},
                                .speed = {120, 380},
                                .drag = 4,
                                .growth = 0.3f,
                                .colorA = Theme::Amber,
                                .colorB = Theme::White};

}  // namespace

Rating RateTouch(float touchY, float canvasHeight) {
    constexpr float Reference = Display::ReferenceCanvas.y;
    // The height above the bottom is scaled to the reference canvas, so the limits mean the same
    // share of a screen of another height. With a reference of 1920, a touch at 1700 on a canvas
    // of 2400 is 700 * 0.8 = 560 up, 80 from the line at 480, hence Perfect.
    const float distance =
        std::abs((canvasHeight - touchY) * (Reference / canvasHeight) - PerfectLineHeight * Reference);
    return distance < 200 ? Rating::Perfect : distance < 500 ? Rating::Great : Rating::Cool;
}

PerfectSystem::PerfectSystem()
    : word(Add(Place::TopBand(110))),
      shadow(word.Add<Label>(Place::Inset(0, 5, 0, -5), "", PlayTheme::Rating)),
      label(word.Add<Label>(Place::Fill(), "", PlayTheme::Rating)),
      streak(Add<NumericSprite>(Place::TopBand(70, 100), Theme::Title, DigitGlyphs::Sign::Times)),
      sparkle(Add<Particles>(Place::TopBand(110), Sparkle)) {
    shadow.tint = Theme::Ink.WithAlpha(0.6f);
    streak.name = "streak";
    word.alpha = streak.alpha = 0;
}

void PerfectSystem::CheckNoteGoInLineAndShowPerfact(const TouchCover& touch) {
    const Rating rating = RateTouch(touch.position.y, App().display.CanvasSize().y);
    perfectCount = rating == Rating::Perfect ? perfectCount + 1 : 0;
    streak.Set(perfectCount);
    shownAt = App().clock.Time();

    const RatingLook& look = Looks[static_cast<int>(rating)];
    for (Label* layer : {&shadow, &label}) layer->SetText(Text::Key(look.key));
    label.tint = look.tint;
    if (rating != Rating::Perfect) return;
    for (const float side : {-215.f, 215.f}) sparkle.Burst(3, sparkle.Size() / 2 + Vec2{side, 0});
}

void PerfectSystem::OnLayout() {
    const auto age = static_cast<float>(App().clock.Time() - shownAt);
    word.scale = Vec2{1, 1} * Lerp(0.75f, 1, Eased(Ease::OutBack, age / PopTime));
    // shownAt starts far in the past, which keeps the word clear until a first press.
    word.alpha = Clamp01((WordLife - age) / FadeTime);
    // A single perfect press shows no count; it starts at ×2.
    streak.alpha = perfectCount > 1 ? Clamp01((StreakLife - age) / FadeTime) : 0;
}

}  // namespace Tovrenix::Melodrift
