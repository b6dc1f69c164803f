/*
 * Builds and runs a bottom sheet that derived dialogs fill through Body(). The constructor lays
 * out a scrim, the sheet, a head with title and notice, and the cancel button; OnEnable() then
 * claims the back key and starts the entry motion. The button and the back key both end in
 * Cancel().
 */
#include "services/StandInSheet.h"

#include "core/scenes/SSSceneLayers.h"
#include "engine/Application.h"
#include "engine/draw/Display.h"
#include "engine/input/Input.h"
#include "kit/Kit.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

/// The sheet runs on below the screen, which hides its lower corners.
constexpr float Overhang = 80;
constexpr float TitleHeight = 116;
constexpr float NoticeHeight = 170;
constexpr float BodyTop = Theme::Margin + TitleHeight + NoticeHeight;
// Measured from the sheet's lower edge, which lies 80 below the screen. Adding Overhang leaves the
// button Theme::Margin above the visible edge.
constexpr float CancelBottom = Overhang + Theme::Margin;
constexpr float BodyBottom = CancelBottom + Theme::SmallButtonHeight + Theme::Gap;
constexpr float HalfShortestScreen = Display::ReferenceCanvas.y / 2;
constexpr Vec2 Rise{0, 500};

/// It grows with the screen, so that it always covers the loading overlay's spinner in the middle.
Place SheetPlace(float bodyHeight) {
    // The height is half the screen plus the fixed part. At the reference height the halves cancel
    // and exactly BodyTop + bodyHeight + BodyBottom remains; a screen 200 taller makes the sheet
    // 100 taller.
    return {.anchor = {.5f, 1},
            .pivot = {.5f, 1},
            .position = {0, Overhang},
            .size = {Theme::ScreenWidth, BodyTop + bodyHeight + BodyBottom - HalfShortestScreen},
            .stretch = {0, .5f}};
}

}  // namespace

StandInSheet::StandInSheet(const char* icon, Text title, Text notice, float bodyHeight)
    : Camera(SSSceneLayers::AboveLoadingDepth),
      scrim(Add<Panel>(Place::Fill(), Theme::Scrim)),
      sheet(Add<Panel>(SheetPlace(bodyHeight), Fill(Theme::Deep, Theme::Ink), 64)),
      body(sheet.Add(Place::Inset(Theme::Margin, BodyTop, Theme::Margin, BodyBottom))) {
    touchable = true;
    auto& head = sheet.Add(Place::TopBand(TitleHeight + NoticeHeight, Theme::Margin, Theme::Margin));
    head.Add<Icon>(Place::TopLeft({80, 80}, {8, 10}), icon, Theme::Mint);
    head.Add<Label>(Place::TopLeft({840, 100}, {112, 0}), std::move(title), Theme::Title.Left());

    auto& line = head.Add(Place::BottomBand(NoticeHeight - Theme::Gap, Theme::Gap));
    line.Add<Icon>(Place::Left({64, 64}, {16, 0}), "info_outline", Theme::Muted);
    line.Add<Label>(Place::Inset(112, 0, 0, 0), std::move(notice),
                    Theme::Body.Colored(Theme::Muted).Left().Wrapped());

    sheet
        .Add<PillButton>(Place::BottomBand(Theme::SmallButtonHeight, CancelBottom, Theme::Margin), "cancel",
                         PillButton::Kind::Secondary, Text::Key("cancel"))
        .onClick.Connect(this, &StandInSheet::Cancel);
}

void StandInSheet::OnEnable() {
    App().input.GrabBack(*this, [this] { Cancel(); });
    Motion::SlideIn(scrim, 0, {});
    Motion::SlideIn(sheet, 0, Rise);
}

void StandInSheet::Cancel() {
    // The signal is a member, so emitting it here relies on Destroy() leaving the object alive
    // until this method returns.
    Destroy();
    onCancelled.Emit();
}

}  // namespace Tovrenix::Melodrift
