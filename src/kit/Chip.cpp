/*
 * A tab button that swaps its colours when selected and, if placed without a width, sizes itself
 * to its caption.
 */
#include "kit/Chip.h"

#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float SidePadding = 36;
constexpr float WidestCaption = 420;
constexpr TextStyle CaptionStyle = Theme::Heading.With(&TextStyle::size, 38.f);

}  // namespace

Chip::Chip(std::string controlName, Text caption)
    : Button(std::move(controlName), Theme::Glass, Round),
      label(Add<Label>(Place::Inset(SidePadding, 0, SidePadding, 0), std::move(caption), CaptionStyle)) {}

void Chip::SetSelected(bool on) {
    selected = on;
    fill = on ? Theme::White : Theme::Glass;
    label.tint = on ? Theme::Ink : Theme::White;
}

void Chip::OnCreate() {
    // Decided once, because OnLayout later writes the width and the test would then fail.
    hugsCaption = place.size.x == 0 && place.stretch.x == 0;
    if (!hugsCaption) return;
    label.place = Place::Column(0);
    label.HugWidth(WidestCaption);
}

void Chip::OnLayout() {
    // A caption 200 units wide makes a chip of 272.
    if (hugsCaption) place.size.x = label.place.size.x + 2 * SidePadding;
}

}  // namespace Tovrenix::Melodrift
