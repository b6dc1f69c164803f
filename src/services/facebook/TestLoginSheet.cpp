#include "services/facebook/TestLoginSheet.h"

#include "core/scenes/SSSceneLayers.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "kit/Kit.h"
#include "kit/Motion.h"
#include "services/facebook/FacebookAvatar.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int MostAccounts = 4;
constexpr float RowHeight = 148;
constexpr float RowPitch = RowHeight + 16;
constexpr float ChoicesTop = 390;
constexpr float SheetHeight = ChoicesTop + MostAccounts * RowPitch + 220;
/// The sheet runs on below the screen, which hides its lower corners.
constexpr float Overhang = 80;

}  // namespace

TestLoginSheet::TestLoginSheet(bool toPublish)
    : Camera(SSSceneLayers::AboveLoadingDepth),
      scrim(Add<Panel>(Place::Fill(), Theme::Scrim)),
      sheet(Add<Panel>(Place::Bottom({Theme::ScreenWidth, SheetHeight + Overhang}, {0, -Overhang}),
                       Fill(Theme::Deep, Theme::Ink), 64)),
      body(sheet.Add(Place::Inset(Theme::Margin, Theme::Margin, Theme::Margin, Theme::Margin + Overhang))),
      choices(body.Add(Place::TopBand(MostAccounts * RowPitch, ChoicesTop))) {
    name = "TestLogin";
    touchable = true;
    body.Add<Icon>(Place::TopLeft({80, 80}, {8, 10}), "account_circle", Theme::Mint);
    body.Add<Label>(Place::TopLeft({840, 100}, {112, 0}), Text::Key("test_login_title"), Theme::Title.Left());

    auto& notice = body.Add(Place::TopBand(140, 116));
    notice.Add<Icon>(Place::Left({64, 64}, {16, 0}), "info_outline", Theme::Muted);
    notice.Add<Label>(Place::Inset(112, 0, 0, 0), Text::Key("test_login_stand_in"),
                      Theme::Body.Colored(Theme::Muted).Left().Wrapped());
    body.Add<Label>(Place::TopBand(110, 266, 16),
                    Text::Key(toPublish ? "test_login_publish" : "test_login_choose"),
                    Theme::Heading.Left().Wrapped());

    choices.Add<Spinner>(Place::Centre(Spinner::DefaultSize));
    body.Add<PillButton>(Place::BottomBand(Theme::SmallButtonHeight), "cancel", PillButton::Kind::Secondary,
                         Text::Key("cancel"))
        .onClick.Connect(this, &TestLoginSheet::Cancel);
}

void TestLoginSheet::OnEnable() {
    App().input.GrabBack(*this, [this] { Cancel(); });
    Motion::SlideIn(scrim, 0, {});
    Motion::SlideIn(sheet, 0, {0, SheetHeight / 2});
}

void TestLoginSheet::Offer(const std::vector<Account>& accounts) {
    choices.DestroyChildren();
    if (accounts.empty())
        choices.Add<EmptyState>(Place::Centre(EmptyState::DefaultSize), "cloud_off",
                                Text::Key("test_login_no_server"));
    for (int index = 0; index < MostAccounts && index < std::ssize(accounts); ++index)
        AddAccount(accounts[index], index);
}

void TestLoginSheet::AddAccount(const Account& account, int index) {
    auto& row = choices.Add<Button>(Place::TopBand(RowHeight, index * RowPitch), account.name, Theme::Glass,
                                    Theme::CardRadius);
    row.Add<FacebookAvatar>(Place::Left({104, 104}, {24, 0})).Show(account.id, Avatar::Other);
    row.Add<Label>(Place::Inset(156, 0, 110, 0), account.name, Theme::Heading.Left().Plain());
    row.Add<Icon>(Place::Right({64, 64}, {28, 0}), "chevron_right", Theme::Muted);
    row.onClick.Connect(*this, [this, id = account.id] {
        Destroy();
        onChosen.Emit(id);
    });
    Motion::SlideIn(row, index * 0.04f);
}

void TestLoginSheet::Cancel() {
    Destroy();
    onCancelled.Emit();
}

}  // namespace Tovrenix::Melodrift
