/*
 * Lays an icon, a picture and a caption in one row, where a part without content is switched off,
 * and colours the button by its kind. The caption's width limit is worked out again on each
 * update, so it follows changes of the button's size and of the pictures in view.
 */
#include "kit/PillButton.h"

#include <algorithm>

#include "engine/widgets/Table.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float IconSize = 60;
constexpr float IconGap = 16;
constexpr float SidePadding = 30;

}  // namespace

PillButton::PillButton(std::string controlName, Kind kind, Text text, std::string iconName)
    : Button(std::move(controlName), Theme::Clear, Round),
      row(Add<Table>(Place::Column(0), Axis::Horizontal, IconGap)),
      icon(row.Add<Icon>(Place::Left({IconSize, IconSize}), "")),
      art(row.AddInactive<Sprite>(Place::Left({IconSize - 8, IconSize - 8}))),
      caption(row.Add<Label>(Place::Column(0), "", Theme::Heading)) {
    SetKind(kind);
    SetIcon(std::move(iconName));
    SetCaption(std::move(text));
}

void PillButton::SetKind(Kind kind) {
    // Indexed by the value of Kind, so the order here must match the enum.
    constexpr Fill Fills[] = {Theme::Action, Theme::BrightGlass, Theme::Violet, Theme::Clear};
    fill = Fills[static_cast<int>(kind)];
    const Color ink = kind == Kind::Primary ? Theme::Ink : kind == Kind::Quiet ? Theme::Muted : Theme::White;
    icon.tint = ink;
    caption.SetColor(ink);
}

void PillButton::SetCaption(Text text) {
    // Emptiness is read before the text is moved away.
    caption.SetActive(!text.IsEmpty());
    caption.SetText(std::move(text));
}

void PillButton::SetIcon(std::string iconName) {
    icon.SetActive(!iconName.empty());
    icon.SetText(std::move(iconName));
}

void PillButton::SetArt(std::string_view artName) {
    art.SetActive(!artName.empty());
    art.SetArt(artName);
}

void PillButton::LimitCaption() {
    const int pictures = icon.IsActiveSelf() + art.IsActiveSelf();
    // A button 400 wide with one icon leaves 400 - 60 - 76 = 264 for the words. The floor of 1
    // keeps the limit positive on a button that is too small or has no size yet.
    caption.HugWidth(std::max(1.f, Size().x - 2 * SidePadding - pictures * (IconSize + IconGap)));
}

}  // namespace Tovrenix::Melodrift
