/*
 * Builds the node tree that the leaderboard popups share and hands back references to the parts
 * that change later. The row area and the login invitation start from the same rectangle under the
 * tabs, so `ShowFacebookPanel` has to make room whenever both are visible.
 */
#include "services/leaderboards/ui/LeaderboardLayout.h"

#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float ListsTop = 184;
constexpr float BodyHeight = 1330;

/// Three faces on a podium, for the friends who could be here.
void AddPodium(Node& parent) {
    // Steps 200 wide stand 220 apart, which leaves gaps of 20. `x == 0` also picks the winner's
    // colour, so the middle step must stay at zero.
    constexpr struct {
        float x;
        float height;
        std::string_view art;
    } Steps[] = {{-220, 150, Avatar::Other}, {220, 100, Avatar::Other}, {0, 230, Avatar::Own}};
    parent.Add<Sprite>(Place::Centre({900, 900}), "glow", Theme::Rose.WithAlpha(0.35f));
    for (const auto& [x, height, art] : Steps) {
        parent.Add<Panel>(Place::Bottom({200, height}, {x, 0}),
                          x == 0 ? Theme::Accents[2] : Fill(Theme::BrightGlass), 28);
        parent.Add<Avatar>(Place::Bottom({160, 160}, {x, height + 20}), art);
    }
    // The middle face starts at 230 + 20 and is 160 high, so it ends at 410; at 404 the crown
    // overlaps it by 6.
    parent.Add<Sprite>(Place::Bottom({120, 120}, {0, 404}), "crown");
}

}  // namespace

LeaderboardLayout LeaderboardLayout::Build(Node& root) {
    Node& body = root.Add<PopupFrame>(Place::Fill(), Text::Key("leaderboard_title"), BodyHeight).body;
    auto& subtitle = body.Add<Label>(Place::TopBand(64, -28, Theme::Margin), "",
                                     Theme::Body.Colored(Theme::Muted).Plain());

    // The 16 is the gap between the tabs: a body 1000 wide would give two tabs of 492.
    constexpr Vec2 TabSize{(PopupFrame::BodyWidth - 16) / 2, Chip::Height};
    auto& friends =
        body.Add<Chip>(Place::TopLeft(TabSize, {0, 64}), "friends", Text::Key("leaderboard_friends"));
    auto& world = body.Add<Chip>(Place::TopRight(TabSize, {0, 64}), "world", Text::Key("leaderboard_world"));

    const Place underTabs = Place::Inset(0, ListsTop, 0, 0);
    auto& lists = body.Add(underTabs);
    auto& requirement = lists.AddInactive<EmptyState>(Place::Centre(EmptyState::DefaultSize), "lock", Text());

    auto& panel = body.AddInactive(underTabs);
    panel.name = "invitation";
    // The podium and its text share one parent, so switching tabs hides both with a single call.
    auto& friendText = panel.Add(Place::Inset(0, 0, 0, Theme::ButtonHeight));
    AddPodium(friendText.Add(Place::Top({700, 540}, {0, 130})));
    friendText.Add<Label>(Place::BottomBand(220, 60, Theme::Margin), Text::Key("leaderboard_login_friends"),
                          Theme::Heading.Wrapped());
    auto& globalText = panel.Add<Label>(Place::BottomBand(104, Theme::ButtonHeight + 12),
                                        Text::Key("leaderboard_login_world"), Theme::Body.Wrapped());
    auto& login = panel.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight), "login",
                                        PillButton::Kind::Primary, Text::Key("leaderboard_login"), "person");
    // Shares the bottom of the panel with the login button, so the two must not be active
    // together.
    auto& waiting = panel.Add<Spinner>(Place::Bottom(Spinner::DefaultSize, {0, 12}));
    waiting.name = "loggingIn";

    // The order must match the fields of the struct. Several of them are plain `Node&`, so a
    // swapped pair would still compile.
    return {subtitle, friends, world, lists, requirement, panel, friendText, globalText, login, waiting};
}

void LeaderboardLayout::ShowFacebookPanel(bool shown) const {
    facebookPanel.SetActive(shown);
    // The bottom inset keeps the rows above the invitation; zero gives them the full height again.
    lists.place = Place::Inset(0, ListsTop, 0, shown ? InvitationHeight : 0);
}

}  // namespace Tovrenix::Melodrift
