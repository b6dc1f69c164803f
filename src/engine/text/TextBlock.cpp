/*
 * Shapes words with Pango, fits them to a box and paints them with cairo. Get shares blocks
 * through a cache; the constructor sets the words, then the font size, and only then fits, because
 * each step reads what the one before has set. SetFontSize renews the measures that fitting,
 * carets and painting rely on. Render keeps the picture of the last scale it was asked for.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include "engine/Application.h"
#include "engine/base/CHandle.h"
#include "engine/base/Strings.h"
#include "engine/draw/Image.h"
#include "engine/text/ColorTags.h"

namespace Tovrenix {
namespace {

/// Words shrink to this share of their size before they are cut.
constexpr float SmallestShare = 0.55f;
constexpr int MaxImageSide = 4096;

// The Pango context that all layouts share, and the blocks by everything that shapes them.
struct TextCache {
    CHandle<PangoContext, g_object_unref> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default())};
    std::unordered_map<std::string, std::shared_ptr<TextBlock>> blocks;
    std::size_t sweepAt = 0;

    TextCache() {
        // Without hinting a block measures the same at every scale.
        const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), false);
        pango_context_set_language(context.get(), pango_language_from_string("en"));
    }

    void Sweep() {
        constexpr std::size_t Slack = 128;
        // The threshold spares most calls the walk over the map. If 50 blocks survive a sweep, the
        // next one waits until there are 178.
        if (blocks.size() < sweepAt) return;
        // A count of one means that only the cache still holds the block.
        std::erase_if(blocks, [](const auto& entry) { return entry.second.use_count() == 1; });
        sweepAt = blocks.size() + Slack;
    }
};

Rect ToRect(const PangoRectangle& rect) {
    return {Vec2{float(rect.x), float(rect.y)} / PANGO_SCALE,
            Vec2{float(rect.width), float(rect.height)} / PANGO_SCALE};
}

PangoWeight WeightOf(Font font) {
    switch (font) {
        case Font::Medium: return PANGO_WEIGHT_MEDIUM;
        case Font::Bold: return PANGO_WEIGHT_BOLD;
        case Font::Heavy: return PANGO_WEIGHT_ULTRABOLD;
        default: return PANGO_WEIGHT_NORMAL;
    }
}

// Must run before SetFontSize, which edits the attribute list that is attached here.
void SetWords(PangoLayout* layout, const TaggedText& text, const TextStyle& style) {
    pango_layout_set_text(layout, text.words.data(), text.words.size());
    const CHandle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (const TaggedText::Span& span : text.spans) {
        const Color color = span.color;
        // An attribute runs to the end of the text unless told otherwise, so each span overrides
        // the tail of the one before. Pango takes an alpha of zero as none given, hence the floor
        // of one step for clear colours.
        for (PangoAttribute* attribute :
             {pango_attr_foreground_new(color.r * 65535, color.g * 65535, color.b * 65535),
              pango_attr_foreground_alpha_new(std::max(1.f, color.a * 65535))}) {
            attribute->start_index = span.begin;
            pango_attr_list_change(attributes.get(), attribute);
        }
    }
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout, attributes.get());
    pango_layout_set_alignment(layout, style.horizontal == Align::Start    ? PANGO_ALIGN_LEFT
                                       : style.horizontal == Align::Middle ? PANGO_ALIGN_CENTER
                                                                           : PANGO_ALIGN_RIGHT);
}

// Cairo stores colours multiplied by their alpha, and this divides it out again: a channel of 64
// under an alpha of 128 becomes 127. Clear pixels are left alone, as they would divide by zero.
std::shared_ptr<Image> ToStraightAlpha(cairo_surface_t* surface, PixelSize size) {
    auto image = std::make_shared<Image>(size);
    cairo_surface_flush(surface);
    const unsigned char* bytes = cairo_image_surface_get_data(surface);
    for (int y = 0; y < size.height; ++y) {
        // Rows are found by the stride, which may be longer than the pixels of a row.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(bytes + y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            const auto channel = [&](int bits) {
                return std::uint8_t((row[x] >> bits & 0xFF) * 255 / alpha);
            };
            if (alpha > 0) image->At(x, y) = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
        }
    }
    image->BleedEdges();
    return image;
}

}  // namespace

// Wrapping the handle in a type of its own keeps Pango out of the header. The destructor is
// defined in this file because it needs the type complete.
struct TextBlock::Layout : CHandle<PangoLayout, g_object_unref> {};

std::shared_ptr<TextBlock> TextBlock::Get(const std::string& words, const TextStyle& style, Vec2 box) {
    TextCache& cache = App().services.Get<TextCache>();
    cache.Sweep();
    const Color color = style.color;
    // The vertical alignment is left out, as it moves the block within a label but does not shape
    // it. The words come last, so spaces in them cannot be mistaken for the gaps between the
    // fields. A new style field that alters shaping has to be added here, or different styles
    // would share a block.
    auto& block = cache.blocks[fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", style.size, int(style.font),
                                           color.r, color.g, color.b, color.a, int(style.horizontal),
                                           int(style.overflow), style.colorTags, box.x, box.y, words)];
    if (!block) block = std::make_shared<TextBlock>(words, style, box);
    return block;
}

TextBlock::TextBlock(std::string_view words, const TextStyle& style, Vec2 box)
    : layout(std::make_unique<Layout>()), style(style) {
    layout->reset(pango_layout_new(App().services.Get<TextCache>().context.get()));
    // Pango needs valid UTF-8. Mending it before the tags are parsed keeps the spans' byte offsets
    // true to the words that are laid out.
    const std::string valid = Strings::MakeValidUtf8(words);
    SetWords(layout->get(), style.colorTags ? ParseColorTags(valid, style.color) : TaggedText{valid}, style);
    if (style.overflow == Overflow::Wrap || style.overflow == Overflow::WrapAndExtend) {
        // The floor of one unit keeps the width positive, since Pango reads -1 as no width at all.
        pango_layout_set_width(layout->get(), std::max(box.x, 1.f) * PANGO_SCALE);
        // Wrap breaks only between words, so a word that is too long makes the type shrink.
        // WrapAndExtend never shrinks and has to break inside such a word.
        pango_layout_set_wrap(layout->get(),
                              style.overflow == Overflow::Wrap ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
    }
    SetFontSize(style.size);
    if (style.overflow == Overflow::Shrink || style.overflow == Overflow::Wrap) FitInto(box);
}

TextBlock::~TextBlock() = default;

void TextBlock::SetFontSize(float size) {
    // The fall-back fonts ask for very different line heights; one height keeps layouts alike.
    const float lineHeight = size * (style.font == Font::Icons ? 1 : 1.25f);
    // The list is changed in place, which the layout does not notice, so it is told below to lay
    // out afresh.
    pango_attr_list_change(pango_layout_get_attributes(layout->get()),
                           pango_attr_line_height_new_absolute(lineHeight * PANGO_SCALE));
    pango_layout_context_changed(layout->get());

    const CHandle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(
        font.get(), style.font == Font::Icons ? "Material Icons"
                                              : "Manrope, Noto Sans, Noto Sans Arabic, WenQuanYi Micro Hei");
    pango_font_description_set_weight(font.get(), WeightOf(style.font));
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_layout_set_font_description(layout->get(), font.get());

    PangoRectangle inkRect, logicalRect;
    // The logical box serves fitting and placing, while the ink box tells how large the picture
    // must be.
    pango_layout_get_extents(layout->get(), &inkRect, &logicalRect);
    ink = ToRect(inkRect);
    logical = ToRect(logicalRect);
}

// Shrinks the type first and cuts the words only when the smallest size is still too large. The
// half unit of tolerance keeps rounding from costing a size.
void TextBlock::FitInto(Vec2 box) {
    const auto fits = [&] { return logical.size.x <= box.x + 0.5f && logical.size.y <= box.y + 0.5f; };
    // Whole sizes in coarse steps keep the number of loaded fonts small.
    const float smallest = std::ceil(style.size * SmallestShare);
    // A size of 30 tries 27, 25, 23, 21, 19 and then 17, its smallest.
    float size = style.size;
    while (!fits() && size > smallest) SetFontSize(size = std::max(smallest, std::floor(size * 0.93f)));
    if (fits()) return;

    // A shrinking block has had no width until now, so it too may break into lines here if the
    // height has room for them.
    pango_layout_set_width(layout->get(), std::max(box.x, 1.f) * PANGO_SCALE);
    pango_layout_set_wrap(layout->get(), PANGO_WRAP_WORD_CHAR);
    // A negative height would count lines to Pango instead of measuring them, so it stops at zero.
    pango_layout_set_height(layout->get(), std::max(box.y, 0.f) * PANGO_SCALE);
    pango_layout_set_ellipsize(layout->get(), PANGO_ELLIPSIZE_END);
    SetFontSize(size);
    // A box lower than a single line leaves the words too tall even without an ellipsis, and that
    // counts as cut as well.
    cut = pango_layout_is_ellipsized(layout->get()) || !fits();
}

bool TextBlock::HasMissingGlyphs() const {
    // An icon is a ligature of its name, so an unknown name leaves a row of letters.
    if (style.font == Font::Icons && pango_layout_get_character_count(layout->get()) > 0)
        return std::abs(logical.size.x - style.size) > 1;
    return pango_layout_get_unknown_glyphs_count(layout->get()) > 0;
}

// The index counts bytes of the words without their colour tags. Taking off the logical origin
// makes the caret relative to the block's corner, as the rendering's offset is.
Rect TextBlock::CaretAt(std::size_t index) const {
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout->get(), index, &strong, nullptr);
    const Rect caret = ToRect(strong);
    return {caret.origin - logical.origin, caret.size};
}

const TextBlock::Rendering& TextBlock::Render(float scale) {
    // Only one scale is kept, so a call with another scale overwrites what an earlier reference
    // points to.
    if (rendering.scale == scale) return rendering;
    // The scale is stored before the check for ink, so a block that shows nothing is remembered
    // too.
    rendering = {.scale = scale};
    if (ink.IsEmpty()) return rendering;

    const Vec2 inkCorner = (ink.origin - logical.origin) * scale;
    // Whole pixels with a margin for soft edges: ink from 3.4 to 14.1 gets an offset of 1 and a
    // width of 16, which covers 1 to 17.
    rendering.offset = {std::floor(inkCorner.x) - 2, std::floor(inkCorner.y) - 2};
    const PixelSize size{std::min(int(ink.size.x * scale) + 6, MaxImageSide),
                         std::min(int(ink.size.y * scale) + 6, MaxImageSide)};
    const CHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
    const CHandle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // The offset is in pixels, so it has to be applied before the scale; what follows is in layout
    // units.
    cairo_translate(cairo.get(), -rendering.offset.x, -rendering.offset.y);
    cairo_scale(cairo.get(), scale, scale);
    cairo_move_to(cairo.get(), -logical.origin.x, -logical.origin.y);
    // This colours the words that no span covers, such as those before the first tag.
    cairo_set_source_rgba(cairo.get(), style.color.r, style.color.g, style.color.b, style.color.a);
    pango_cairo_show_layout(cairo.get(), layout->get());
    rendering.image = ToStraightAlpha(surface.get(), size);
    return rendering;
}

}  // namespace Tovrenix
