/*
 * Asks which test account to use. The sheet opens with a spinner, and Offer replaces that with
 * rows or with a notice that there are none. A tap on a row closes the sheet and emits the id of
 * its account.
 */
#include "services/facebook/TestLoginSheet.h"

#include "kit/Kit.h"
#include "kit/Motion.h"
#include "services/facebook/FacebookAvatar.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int MostAccounts = 4;
constexpr float RowHeight = 148;
constexpr float RowPitch = RowHeight + 16;
constexpr float QuestionHeight = 110;
// Room for four rows, 4 * (148 + 16) = 656, is reserved from the start, so the sheet keeps its
// height of 110 + 656 = 766 when the accounts arrive.
constexpr float ChoicesHeight = MostAccounts * RowPitch;

}  // namespace

TestLoginSheet::TestLoginSheet(bool toPublish)
    : StandInSheet("account_circle", Text::Key("test_login_title"), Text::Key("test_login_stand_in"),
                   QuestionHeight + ChoicesHeight),
      choices(Body().Add(Place::TopBand(ChoicesHeight, QuestionHeight))) {
    name = "TestLogin";
    Body().Add<Label>(Place::TopBand(QuestionHeight, -12, 16),
                      Text::Key(toPublish ? "test_login_publish" : "test_login_choose"),
                      Theme::Heading.Left().Wrapped());
    choices.Add<Spinner>(Place::Centre(Spinner::DefaultSize));
}

void TestLoginSheet::Offer(const std::vector<Account>& accounts) {
    // Removes the spinner, and also the rows of an earlier Offer.
    choices.DestroyChildren();
    if (accounts.empty())
        choices.Add<EmptyState>(Place::Centre(EmptyState::DefaultSize), "cloud_off",
                                Text::Key("test_login_no_server"));
    // Accounts after the fourth are left out. The rows start at 0, 164, 328 and 492, so the last
    // one ends at 640, inside the reserved 656.
    for (int index = 0; index < MostAccounts && index < std::ssize(accounts); ++index)
        AddAccount(accounts[index], index);
}

void TestLoginSheet::AddAccount(const Account& account, int index) {
    auto& row = choices.Add<Button>(Place::TopBand(RowHeight, index * RowPitch), account.name, Theme::Glass,
                                    Theme::CardRadius);
    row.Add<FacebookAvatar>(Place::Left({104, 104}, {24, 0})).Show(account.id, Avatar::Other);
    row.Add<Label>(Place::Inset(156, 0, 110, 0), account.name, Theme::Heading.Left().Plain());
    row.Add<Icon>(Place::Right({64, 64}, {28, 0}), "chevron_right", Theme::Muted);
    // The id is copied into the handler, because the account belongs to the caller's list, which
    // may be gone by the time of the tap.
    row.onClick.Connect(*this, [this, id = account.id] {
        Destroy();
        onChosen.Emit(id);
    });
    Motion::SlideIn(row, index * 0.04f);
}

}  // namespace Tovrenix::Melodrift
