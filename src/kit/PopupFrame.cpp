/*
 * Builds the dimming layer and the sheet, and registers a clip for showing and one for hiding,
 * which both turn their progress into an opacity and a size for Pose. The close button is passed
 * on to the controller that owns the popup.
 */
#include "kit/PopupFrame.h"

#include "core/scenes/SSController.h"
#include "kit/IconButton.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float HeaderHeight = 176;
constexpr float SheetRadius = 64;
constexpr float SmallestSize = 0.8f;

}  // namespace

PopupFrame::PopupFrame(Text heading, float bodyHeight)
    : scrim(Add<Panel>(Place::Fill(), Theme::Scrim)),
      sheet(Add<Panel>(Place::Centre({Width, 0}), Theme::Sheet, SheetRadius)),
      title(sheet.Add<Label>(Place::TopBand(104, 36, 150), std::move(heading), Theme::Title)),
      close(sheet.Add<IconButton>(Place::TopRight({96, 96}, {40, 40}), "close", "close", Theme::Glass)),
      body(sheet.Add(Place::Inset(Theme::Margin, HeaderHeight, Theme::Margin, Theme::Margin))) {
    // The popup's own shield may still be waiting for another's fade.
    touchable = true;
    sheet.outline = Fill(Theme::BrightGlass, Theme::White.WithAlpha(0.04f));
    sheet.outlineWidth = 3;
    SetBodyHeight(bodyHeight);
    close.onClick.Connect(this, &PopupFrame::PressBack);

    SetClip(AnimType::SHOW, {Theme::Smooth, [this](Node&, float t) {
                                 // Opacity is full at t = 0.4, while the size still springs from
                                 // 0.8 past 1 and back.
                                 Pose(Clamp01(t * 2.5f), Lerp(SmallestSize, 1, Eased(Ease::OutBack, t)));
                             }});
    SetClip(AnimType::HIDE, {Theme::Quick, [this](Node&, float t) {
                                 Pose(1 - t, Lerp(1, SmallestSize, Eased(Ease::InQuad, t)));
                             }});
}

void PopupFrame::SetBodyHeight(float bodyHeight) {
    // A body of 500 gives a sheet of 176 + 500 + 48 = 724. The body is inset in the sheet, so it
    // follows.
    sheet.place.size.y = HeaderHeight + bodyHeight + Theme::Margin;
}

void PopupFrame::Pose(float opacity, float size) {
    // Both fade together, but only the sheet is scaled: a shrunken scrim would uncover the edges
    // of the screen.
    scrim.alpha = sheet.alpha = opacity;
    sheet.scale = {size, size};
}

void PopupFrame::PressBack() {
    // The nearest controller above takes the press; with none, nothing happens.
    for (Node* node = Parent(); node; node = node->Parent())
        if (auto* controller = dynamic_cast<SSController*>(node)) return controller->OnKeyBack();
}

}  // namespace Tovrenix::Melodrift
