/*
 * Edits a UTF-8 string at a byte cursor and mirrors it into a label at layout. Typed text and
 * deletions pass through one replace step, which moves the cursor and raises the change signal;
 * setting the value directly skips that step and the signal. Layout then updates the label, hint
 * and caret, and slides the words to keep the caret in view.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/base/Strings.h"
#include "engine/text/TextBlock.h"

namespace Tovrenix {
namespace {

constexpr float CaretWidth = 4;

TextStyle TypingStyle(const TextStyle& style, bool multiline) {
    return style.Plain().With(&TextStyle::overflow, multiline ? Overflow::WrapAndExtend : Overflow::Extend);
}

}  // namespace

TextInput::TextInput(std::string controlName, Text hintText, const TextStyle& style, const Place& textArea)
    : multiline(style.overflow == Overflow::Wrap),
      window(Add(textArea)),
      hint(window.Add<Label>(Place::Fill(), std::move(hintText), style)),
      words(window.Add<Label>(Place::Inset(0, 0, CaretWidth, 0), "", TypingStyle(style, multiline))),
      caret(words.AddInactive<Panel>({}, style.color)) {
    name = std::move(controlName);
    touchable = window.clipsChildren = true;
    hint.alpha = 0.45f;
}

void TextInput::SetValue(std::string_view text) {
    value = Typable(text, maxCharacters);
    cursor = value.size();
}

std::string TextInput::Typable(std::string_view text, std::size_t room) const {
    std::string clean = Strings::MakeValidUtf8(text);
    // Filtering by byte leaves longer UTF-8 characters whole, since all their bytes are 0x80 or
    // above. The unsigned type keeps those bytes from comparing as negative.
    std::erase_if(clean, [this](unsigned char byte) {
        return (byte < ' ' || byte == 0x7F) && !(multiline && byte == '\n');
    });
    return std::string(Strings::FirstCharacters(clean, room));
}

void TextInput::Focus() {
    if (readOnly) return;
    App().input.Focus(*this, *this);
    editedAt = App().clock.FrameRealTime();
}

bool TextInput::HasFocus() const {
    return App().input.HasFocus(*this);
}

void TextInput::OnRelease(const Touch&, bool inside) {
    if (inside) Focus();
}

void TextInput::OnText(const std::string& text) {
    // Capped so that the unsigned subtraction below cannot wrap around when the value is already
    // longer than the limit.
    const std::size_t used = std::min(Strings::CountCharacters(value), maxCharacters);
    Replace(cursor, cursor, Typable(text, maxCharacters - used));
}

void TextInput::OnKey(Key key) {
    // Restarts the blink on every key, so the caret stays visible while it moves.
    editedAt = App().clock.FrameRealTime();
    switch (key) {
        case Key::Backspace: Replace(Strings::PreviousCharacter(value, cursor), cursor, ""); break;
        case Key::Delete: Replace(cursor, Strings::NextCharacter(value, cursor), ""); break;
        case Key::Left: cursor = Strings::PreviousCharacter(value, cursor); break;
        case Key::Right: cursor = Strings::NextCharacter(value, cursor); break;
        case Key::Home: cursor = 0; break;
        case Key::End: cursor = value.size(); break;
        case Key::Enter:
            if (multiline) return OnText("\n");
            // Focus goes before the signal, so a handler may take it again. The signal carries a
            // copy, which stays intact if the handler changes the value.
            App().input.ClearFocus();
            onSubmit.Emit(std::string(value));
            break;
        default: break;
    }
}

void TextInput::Replace(std::size_t begin, std::size_t end, std::string_view with) {
    // An empty edit, such as deleting where there is nothing to delete, raises no change.
    if (readOnly || (begin == end && with.empty())) return;
    value.replace(begin, end - begin, with);
    cursor = begin + with.size();
    editedAt = App().clock.FrameRealTime();
    onChange.Emit(std::string(value));
}

void TextInput::OnLayout() {
    if (words.GetText().Source() != value) words.SetText(value);
    hint.SetActive(value.empty());
    // Lit for the first 0.6 of each second since the last edit.
    caret.SetActive(HasFocus() && std::fmod(App().clock.FrameRealTime() - editedAt, 1) < 0.6);
    // Reset before the focus check, so that an input without focus shows its words unshifted.
    words.shift = {};
    if (!HasFocus()) return;

    const Rect line = words.Block().CaretAt(cursor);
    const Rect mark{words.BlockOrigin() + line.origin, {CaretWidth, line.size.y}};
    caret.place = Place::TopLeft(mark.size, mark.origin);
    // Slides the words just far enough to keep the caret in view.
    const Vec2 past = mark.End() - window.Size();
    // In a window 300 wide, a caret ending at 340 shifts the words by -40. One starting at -10
    // shifts them by 10, and one already in view leaves them alone. Vertically only the lower edge
    // is followed, and only with several lines.
    words.shift = {-std::max(past.x, std::min(mark.origin.x, 0.f)), multiline ? -std::max(past.y, 0.f) : 0};
}

}  // namespace Tovrenix
