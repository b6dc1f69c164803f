/*
 * Draws a number, with an optional sign, from ready-made glyph pictures. DigitGlyphs shapes the
 * characters once and places them around a centre; NumericSprite adds the value, the shadow and
 * the swell, which OnLayout derives from the time of the last Set.
 */
#include "gameplay/view/NumericSprite.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/draw/DrawList.h"
#include "engine/text/TextBlock.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

// A digit's value is its index here, and the two signs follow at the indices below, so the order
// must stay.
constexpr const char* Characters[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "×"};
constexpr int PlusGlyph = 10;
constexpr int TimesGlyph = 11;

}  // namespace

DigitGlyphs::DigitGlyphs(const TextStyle& style) {
    const TextStyle glyphStyle = style.Colored(Theme::White).With(&TextStyle::overflow, Overflow::Extend);
    for (std::size_t i = 0; i < spriteByName.size(); ++i)
        spriteByName[i] = TextBlock::Get(Characters[i], glyphStyle, {});
    advance = spriteByName[8]->Size().x;
}

void DigitGlyphs::Prepare(const DrawList& list) const {
    for (const auto& glyph : spriteByName) glyph->Render(list.CanvasScale());
}

void DigitGlyphs::Draw(DrawList& list, Sign sign, int number, Vec2 centre, Color color) const {
    // Room for the ten digits of the largest 32-bit int, 2147483647, and a sign.
    std::array<int, 11> rightToLeft{};
    int count = 0;
    // Testing the count lets 0 still yield one digit; a negative number is drawn as 0.
    for (int rest = std::max(number, 0); count == 0 || rest > 0; rest /= 10) rightToLeft[count++] = rest % 10;
    if (sign != Sign::None) rightToLeft[count++] = sign == Sign::Plus ? PlusGlyph : TimesGlyph;

    for (int i = 0; i < count; ++i) {
        TextBlock& glyph = *spriteByName[rightToLeft[i]];
        const TextBlock::Rendering& drawn = glyph.Render(list.CanvasScale());
        if (!drawn.image) continue;
        const Vec2 pixels = drawn.image->Size().ToVec2();
        // Index 0 is the rightmost glyph: for ×12 the 2 goes one advance right of the centre, the
        // 1 on it and the × one left.
        const Vec2 corner = centre + Vec2{((count - 1) / 2.f - i) * advance, 0} - glyph.Size() / 2;
        list.Picture(*drawn.image, {{}, pixels}, {corner + drawn.offset / drawn.scale, pixels / drawn.scale},
                     color);
    }
}

void NumericSprite::Set(int number) {
    value = number;
    setAt = App().clock.Time();
}

void NumericSprite::OnLayout() {
    constexpr float BumpTime = 0.16f;
    constexpr float BumpSize = 1.16f;
    const auto age = static_cast<float>(App().clock.Time() - setAt);
    // Starts at 1.16 and is back to 1 after 0.16 seconds; setting the same number again restarts
    // it.
    scale = Vec2{1, 1} * Lerp(BumpSize, 1, Eased(Ease::OutQuad, age / BumpTime));
}

void NumericSprite::Draw(DrawList& list, Vec2 size) const {
    glyphs.Prepare(list);
    glyphs.Draw(list, sign, value, size / 2 + Vec2{0, shadowDrop}, Theme::Ink.WithAlpha(0.3f));
    glyphs.Draw(list, sign, value, size / 2, color);
}

}  // namespace Tovrenix::Melodrift
