#pragma once

#include "kit/Switch.h"
#include "kit/TextField.h"

namespace Tovrenix::Melodrift {

/// A complaint to tick: ready-made words, or a field for the player's own.
class RatingOptionFeedbackItem : public Node {
public:
    enum class Kind { Words, Field };

    /// The key names the words, or the field's hint, and also the box.
    RatingOptionFeedbackItem(const std::string& key, Kind kind)
        : toggle(Add<CheckBox>(Place::Fill(), key)), option(Text::Key(key)) {
        toggle.onChange.Connect(*this, [this](bool) { OnCheckedValueChanged.Emit(); });
        const Place beside = Place::Inset(CheckBox::TextIndent, 4, 0, 4);
        if (kind == Kind::Words) {
            toggle.Add<Label>(beside, option, Theme::Body.Left().Wrapped());
            return;
        }
        inputText = &Add<TextField>(beside, "comment", option);
        inputText->onChange.Connect(*this, [this](const std::string&) {
            toggle.SetOn(true);
            OnCheckedValueChanged.Emit();
        });
    }

    bool IsChecked() const { return toggle.IsOn(); }
    std::string GetComment() const { return inputText ? inputText->Value() : option.Resolve(); }

    Signal<> OnCheckedValueChanged;

private:
    CheckBox& toggle;
    Text option;
    TextField* inputText = nullptr;
};

}  // namespace Tovrenix::Melodrift
