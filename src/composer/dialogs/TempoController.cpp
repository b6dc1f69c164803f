/*
 * Links two sliders to the song's tempo and to its ticks per row. A slider holds a share from 0 to
 * 1, which a Setting turns into a whole number and back. Setup moves the sliders to the song's
 * values; after that a slider's change goes to the song, and both labels are filled from the song
 * rather than from the sliders.
 */
#include "composer/dialogs/TempoController.h"

#include <cmath>

#include "composer/song/MidiGengerator.h"
#include "kit/Kit.h"
#include "kit/Medallion.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float CardHeight = 220, TextIndent = 200, CaptionWidth = 480, ValueWidth = 440;

}  // namespace

int TempoController::Setting::Value() const {
    // Rounds to the nearest whole number: a tempo slider at 0.25 gives 60 + 180 * 0.25 = 105.
    return minValue + static_cast<int>(std::nearbyint(float(maxValue - minValue) * slider.value));
}

void TempoController::Setting::MoveTo(int value) const {
    // A value beyond the range rests at the nearer end: a tempo of 300 gives 240 / 180 = 1.33,
    // which is cut to 1.
    slider.value = Clamp01(float(value - minValue) / float(maxValue - minValue));
}

TempoController::TempoController(MidiGengerator& song)
    : ComposerDialog("tempoDialog", Text::Key("composer_tempo"), 2 * CardHeight + Theme::Gap),
      song(song),
      tempo(AddSetting(0, "tempoSlider", "speed", Text::Key("composer_beats_per_minute"), 60, 240)),
      ticks(AddSetting(CardHeight + Theme::Gap, "ticksSlider", "straighten",
                       Text::Key("composer_ticks_per_row"), 120, 480)) {
    tempo.slider.onChange.Connect(this, &TempoController::OnTempoChange);
    ticks.slider.onChange.Connect(this, &TempoController::OnTicksPerBeatChange);
}

TempoController::Setting TempoController::AddSetting(float top, const char* controlName, const char* iconName,
                                                     Text caption, int minValue, int maxValue) {
    auto& card = body.Add<Card>(Place::TopBand(CardHeight, top));
    card.Add<Medallion>(Place::Left({120, 120}, {40, 0}), iconName, Theme::Accents[top > 0]);
    Node& right = card.Add(Place::Inset(TextIndent, 24, 40, 12));
    right.Add<Label>(Place::TopLeft({CaptionWidth, 80}), std::move(caption), Theme::Heading.Left());
    auto& label =
        right.Add<Label>(Place::TopRight({ValueWidth, 80}), "", Theme::Title.Right().Colored(Theme::Aqua));
    auto& slider = right.Add<Slider>(Place::BottomBand(104, 0, -24), controlName, Theme::Well, Theme::Aqua,
                                     Theme::White);
    return {slider, label, minValue, maxValue};
}

void TempoController::Setup() {
    tempo.MoveTo(song.Tempo());
    ticks.MoveTo(song.NoteDivision());
    // The labels read the song, so a tempo of 300 still shows as 300 beside a slider that stands
    // at its end for 240.
    ShowValues();
}

void TempoController::OnTempoChange(float) {
    song.SetTempo(tempo.Value());
    ShowValues();
}

void TempoController::OnTicksPerBeatChange(float) {
    song.SetNoteDivision(ticks.Value());
    ShowValues();
}

void TempoController::ShowValues() {
    tempo.label.SetText(Text::Number(song.Tempo()));
    ticks.label.SetText(Text::Key("composer_ticks_a_beat").With(RowsPerBeat * song.NoteDivision()));
}

}  // namespace Tovrenix::Melodrift
