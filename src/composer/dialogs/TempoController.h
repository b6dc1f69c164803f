#pragma once

#include "composer/dialogs/ComposerDialog.h"
#include "engine/widgets/Slider.h"

namespace Tovrenix::Melodrift {

class MidiGengerator;

/// Two sliders: the tempo, and the ticks per row.
class TempoController : public ComposerDialog {
public:
    explicit TempoController(MidiGengerator& song);

    /// Shows the song's values, and leaves those beyond the sliders' ends as they are.
    void Setup();

private:
    /// A slider between two whole numbers, and the label that shows its value.
    struct Setting {
        Slider& slider;
        Label& label;
        int minValue, maxValue;

        int Value() const;
        void MoveTo(int value) const;
    };

    Setting AddSetting(float top, const char* controlName, const char* iconName, Text caption, int minValue,
                       int maxValue);
    void OnTempoChange(float);
    void OnTicksPerBeatChange(float);
    void ShowValues();

    MidiGengerator& song;
    Setting tempo;
    /// Sets ticks per row, and shows them per beat.
    Setting ticks;
};

}  // namespace Tovrenix::Melodrift
