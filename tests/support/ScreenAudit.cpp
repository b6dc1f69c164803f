/*
 * Walks the node tree and gathers one line for each thing that would look broken. Visible labels
 * are checked as they stand and, if their text follows the language, measured again in every
 * language without touching the screen. Sprites are checked only for a picture that the atlas does
 * not have.
 */
#include "support/ScreenAudit.h"

#include <set>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"

namespace Tovrenix::Melodrift {
namespace {

/// Words of one line, in a label that shrinks them rather than wrap, that were broken into more.
bool BreaksALine(const TextBlock& block, const std::string& words, const TextStyle& style) {
    // A line break in the words themselves is meant to be there, and empty words cannot break.
    if (style.overflow != Overflow::Shrink || words.find('\n') != std::string::npos || words.empty())
        return false;
    // Compares the heights of the caret before the first character and after the last. At size 46
    // a difference of more than 23 means that the end has moved to another line.
    return std::abs(block.CaretAt(0).Centre().y - block.CaretAt(words.size()).Centre().y) > style.size / 2;
}

/// Fits the label's words as each language has them, without changing the language of the game.
void AuditTranslations(const Label& label, std::vector<std::string>& faults) {
    // Loading a font at yet another size is the slow part, so all labels are scaled to one size.
    constexpr float CommonSize = 46;
    const TextStyle style = label.GetStyle().With(&TextStyle::size, CommonSize);
    // The room grows with the font, which keeps the proportions: a label of size 23 with a room of
    // 200 by 30 is measured at 46 in 400 by 60.
    const Vec2 room = label.Room() * (CommonSize / label.GetStyle().size);
    // Most labels are in many pictures.
    static std::set<std::string> knownToFit;
    for (const std::string& language : Localization::Instance().Languages()) {
        const std::string words = label.GetText().ResolveIn(language);
        // The size can stay out of the key because it is the same for all. Only words that fit are
        // remembered, so a fault is reported again on each screen that shows it.
        const std::string fitting =
            fmt::format("{} {} {} {} {}", int(style.font), int(style.overflow), room.x, room.y, words);
        if (knownToFit.contains(fitting)) continue;
        const TextBlock block(words, style, room);
        if (block.IsCut())
            faults.push_back(fmt::format("does not fit in {}: {}", language, words));
        else if (BreaksALine(block, words, style))
            faults.push_back(fmt::format("breaks into lines in {}: {}", language, words));
        else
            knownToFit.insert(fitting);
    }
}

void Audit(const Label& label, std::vector<std::string>& faults) {
    const Text& text = label.GetText();
    const std::string words = text.Resolve();
    if (text.IsKey() && !Localization::Instance().Has(text.Source()))
        faults.push_back("no text for " + text.Source());
    // A placeholder still in the resolved words was never given its value.
    if (text.IsKey() && words.find("{0}") != std::string::npos) faults.push_back("unfilled: " + words);
    if (label.Block().IsCut() && !words.empty()) faults.push_back("does not fit: " + words);
    if (label.Block().HasMissingGlyphs()) faults.push_back("missing glyph or icon: " + words);
    if (text.FollowsLanguage()) AuditTranslations(label, faults);
}

}  // namespace

bool IsVisible(const Node& node) {
    // Transparency is inherited, so one ancestor at zero hides the node whatever its own alpha is.
    for (const Node* above = &node; above; above = above->Parent())
        if (above->alpha <= 0) return false;
    const Rect canvas{{}, App().display.CanvasSize()};
    // Growing the bounds keeps a node without width or height from having an empty intersection,
    // so that a label with nothing to draw is still audited.
    return node.IsActive() && !canvas.Intersection(node.CanvasBounds().Grown(0.5f)).IsEmpty();
}

std::vector<std::string> AuditScreen() {
    std::vector<std::string> faults;
    App().stage.Root().FindIf([&](Node& node) {
        if (const auto* label = dynamic_cast<Label*>(&node); label && IsVisible(node)) Audit(*label, faults);
        // Visibility is not asked here, so a missing picture is also reported for a sprite that is
        // faded out or off the canvas.
        if (const auto* sprite = dynamic_cast<Sprite*>(&node))
            if (!sprite->ArtName().empty() && !Atlas::Instance().Find(sprite->ArtName()))
                faults.push_back("no picture named " + sprite->ArtName());
        // Never matches, which makes the search go through the whole tree.
        return false;
    });
    return faults;
}

}  // namespace Tovrenix::Melodrift
