#include "services/shop/TestStoreSheet.h"

#include "core/scenes/SSSceneLayers.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "kit/Kit.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

/// The sheet runs on below the screen, which hides its lower corners.
constexpr float Overhang = 80;
/// High enough on any screen to cover the loading overlay's spinner in its middle.
constexpr Place SheetPlace{.anchor = {.5f, 1},
                           .pivot = {.5f, 1},
                           .position = {0, Overhang},
                           .size = {Theme::ScreenWidth, 180 + Overhang},
                           .stretch = {0, .5f}};
constexpr Vec2 Rise{0, 500};
constexpr float ButtonsHeight = Theme::ButtonHeight + Theme::Gap + Theme::SmallButtonHeight;
constexpr float NoticeHeight = 230;

}  // namespace

TestStoreSheet::TestStoreSheet(const DiamondPack& pack, const std::string& price)
    : Camera(SSSceneLayers::AboveLoadingDepth),
      sheet(Add<Panel>(SheetPlace, Fill(Theme::Deep, Theme::Ink), 64)) {
    using Kind = PillButton::Kind;
    name = "TestStore";
    touchable = true;
    auto& body =
        sheet.Add(Place::Inset(Theme::Margin, Theme::Margin, Theme::Margin, Theme::Margin + Overhang));

    body.Add<Icon>(Place::TopLeft({80, 80}, {8, 10}), "store", Theme::Mint);
    body.Add<Label>(Place::TopLeft({840, 100}, {112, 0}), Text::Key("store_title"), Theme::Title.Left());

    auto& item =
        body.Add<Card>(Place::Inset(0, 136, 0, ButtonsHeight + NoticeHeight)).Add(Place::MiddleBand(290));
    item.Add<Sprite>(Place::Left({250, 250}, {30, 0}), pack.art);
    item.Add<Label>(Place::Inset(320, 56, 36, 164), Text::Key(std::string("shop_") + pack.name),
                    Theme::Heading.Left());
    item.Add<Label>(Place::Inset(320, 134, 36, 60), price, Theme::Title.Left().Colored(Theme::Aqua).Plain());

    auto& notice = body.Add(Place::BottomBand(NoticeHeight, ButtonsHeight));
    notice.Add<Icon>(Place::Left({64, 64}, {16, 0}), "info_outline", Theme::Muted);
    notice.Add<Label>(Place::Inset(112, 0, 0, 0), Text::Key("store_stand_in"),
                      Theme::Body.Colored(Theme::Muted).Left().Wrapped());

    body.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight, Theme::SmallButtonHeight + Theme::Gap), "buy",
                         Kind::Primary, Text::Key("store_buy"), "check")
        .onClick.Connect(*this, [this] { Answer(true); });
    body.Add<PillButton>(Place::BottomBand(Theme::SmallButtonHeight), "cancel", Kind::Secondary,
                         Text::Key("cancel"))
        .onClick.Connect(*this, [this] { Answer(false); });
}

void TestStoreSheet::OnEnable() {
    App().input.GrabBack(*this, [this] { Answer(false); });
    Motion::SlideIn(sheet, 0, Rise);
}

void TestStoreSheet::Answer(bool buy) {
    Destroy();
    onAnswered.Emit(buy);
}

}  // namespace Tovrenix::Melodrift
