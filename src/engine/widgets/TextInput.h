#pragma once

#include "engine/draw/Panel.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"

namespace Tovrenix {

/// A box to type in, with a caret and a hint that shows while it is empty.
class TextInput : public Panel, private TextTarget {
public:
    /// With a wrapping style it holds several lines, and Enter breaks the line instead of submitting.
    TextInput(std::string controlName, Text hint, const TextStyle& style, const Place& textArea);

    const std::string& Value() const { return value; }
    /// Does not raise `onChange`.
    void SetValue(std::string_view text);
    Label& Hint() { return hint; }

    void Focus();
    bool HasFocus() const;

    void OnRelease(const Touch& touch, bool inside) override;

    std::size_t maxCharacters = 200;
    bool readOnly = false;
    Signal<const std::string&> onChange;
    Signal<const std::string&> onSubmit;

protected:
    void OnLayout() override;

private:
    void OnText(const std::string& text) override;
    void OnKey(Key key) override;
    void Replace(std::size_t begin, std::size_t end, std::string_view with);
    std::string Typable(std::string_view text, std::size_t room) const;

    bool multiline;
    Node& window;
    Label& hint;
    Label& words;
    Panel& caret;
    std::string value;
    /// A byte index into `value`.
    std::size_t cursor = 0;
    double editedAt = 0;
};

}  // namespace Tovrenix
