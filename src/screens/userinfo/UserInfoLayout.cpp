/*
 * Builds the player's info popup from top to bottom: portrait with medal, name, level progress,
 * three figures, and the invitations with their buttons. It sets only what stays the same, such as
 * captions and icons. Labels left empty here, the medals and the visibility of the invitations are
 * filled in by UserInfoPopup.
 */
#include "screens/userinfo/UserInfoLayout.h"

#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

// Adds a card with an icon and a fixed caption, and returns the empty label for the number, the
// only part that changes later.
Label& AddFigure(Node& grid, const char* art, const char* key) {
    auto& card = grid.Add<Card>({}, Theme::Ink.WithAlpha(0.55f));
    card.Add<Sprite>(Place::Top({76, 76}, {0, 26}), art);
    card.Add<Label>(Place::BottomBand(46, 20, 12), Text::Key(key),
                    Theme::Caption.With(&TextStyle::size, 30.f));
    return card.Add<Label>(Place::TopBand(80, 104, 12), "", Theme::Title);
}

}  // namespace

UserInfoLayout UserInfoLayout::Build(Node& root) {
    using Kind = PillButton::Kind;
    // Everything below goes into the frame's body rather than into root.
    auto& body = root.Add<PopupFrame>(Place::Fill(), Text::Key("userinfo_title"), 1150).body;

    auto& portrait = body.Add(Place::Top({260, 260}));
    portrait.Add<Sprite>(Place::Centre({560, 560}), "glow", Theme::Rose.WithAlpha(0.3f));
    // The inset of 8 leaves a white ring of the panel around the picture.
    auto& avatar = portrait.Add<Panel>(Place::Fill(), Theme::White, Panel::Round).Add<Avatar>(Place::Fill(8));
    // Both medals take this one place, and UserInfoPopup::ShowRecord keeps just one of them
    // active.
    const Place medal = Place::BottomRight({130, 130}, {-44, -10});
    auto& win = portrait.Add<Sprite>(medal, "menu/medal_win");
    auto& lose = portrait.Add<Sprite>(medal, "menu/medal_lose");
    auto& name = body.Add<Label>(Place::TopBand(70, 276), "", Theme::Heading.Plain());

    // The portrait ends at 260, the name starts at 276, the progress takes 340 to 440 and the
    // figures start at 480. A change to one height means moving what follows.
    auto& progress = body.Add(Place::TopBand(100, 340));
    auto& level = progress.Add<Label>(Place::TopLeft({400, 62}), "", Theme::Heading.Left());
    auto& exp = progress.Add<Label>(Place::TopRight({440, 62}), "", Theme::Caption.Right());
    auto& bar = progress.Add<ProgressBar>(Place::BottomBand(26), Theme::Well, Theme::Aqua);

    auto& figures = body.Add<Grid>(Place::TopBand(0, 480), 3, 250, 20);
    auto& stars = AddFigure(figures, "star", "userinfo_stars");
    auto& crowns = AddFigure(figures, "crown", "userinfo_crowns");
    auto& battles = AddFigure(figures, "menu/bolt", "userinfo_battles");

    auto& actions = body.Add<Table>(Place::BottomBand(0), Axis::Vertical, 20);
    const TextStyle invitation = Theme::Body.Wrapped();
    // Empty because its wording changes from one showing to the next, unlike the battle text.
    auto& facebookText = actions.Add<Label>(Place::TopBand(116), "", invitation);
    auto& battleText =
        actions.Add<Label>(Place::TopBand(160), Text::Key("userinfo_first_battle"), invitation);
    auto& login = actions.Add<PillButton>(Place::TopBand(Theme::ButtonHeight), "login", Kind::Primary,
                                          Text::Key("userinfo_login"), "account_circle");
    auto& battle = actions.Add<PillButton>(Place::TopBand(Theme::SmallButtonHeight), "battle",
                                           Kind::Secondary, Text::Key("menu_battle"), "flash_on");

    // Must follow the order of the fields in UserInfoLayout. The medals and the labels are
    // neighbours of like type, so a swap would compile and show values in the wrong place.
    return {avatar, win,    lose,    name,         level,      exp,   bar,
            stars,  crowns, battles, facebookText, battleText, login, battle};
}

}  // namespace Tovrenix::Melodrift
