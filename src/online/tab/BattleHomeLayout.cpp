/*
 * Builds the battle tab's node tree and hands back references to the parts that change later. Five
 * rows are stacked in one centred table between the menu bars: header, random battle, friends'
 * battle, daily reward and a social row. The places at the top are shared by several cards, so
 * that pictures, words and buttons line up from card to card. Texts left empty here, and parts
 * added inactive, are filled in or shown by the controller.
 */
#include "online/tab/BattleHomeLayout.h"

#include "core/scenes/MenuBar.h"
#include "kit/Kit.h"
#include "kit/Medallion.h"
#include "online/widgets/PlayerPortrait.h"
#include "online/widgets/Statistic.h"

namespace Tovrenix::Melodrift {
namespace {

using Kind = PillButton::Kind;

// The cards' side margin. Other places are derived from it, but the left inset of 220 for the
// words is written out and has to be adjusted by hand along with it.
constexpr float Padding = 36;
// Spans 28 to 198 from the card's left edge, which leaves 22 before the words at 220.
constexpr Place PicturePlace = Place::Left({170, 150}, {Padding - 8, 0});
// Smaller than a picture but centred at nearly the same spot: 52 + 60 = 112, against 28 + 85 =
// 113.
constexpr Place BadgePlace = Place::Left({120, 120}, {Padding + 16, 0});
constexpr float ActionWidth = 260;
/// Wider, for in some languages "log in" takes more room than "play", and the button keeps its icon.
constexpr float LoginWidth = 340;
constexpr Place ActionPlace = Place::Right({ActionWidth, Theme::SmallButtonHeight}, {Padding, 0});
constexpr Place LoginPlace = Place::Right({LoginWidth, Theme::SmallButtonHeight}, {Padding, 0});
/// Between the picture and an action of that width.
constexpr Place WordsBeside(float actionWidth) {
    return Place::Inset(220, 24, actionWidth + 2 * Padding - 16, 24);
}
constexpr Place WordsPlace = WordsBeside(ActionWidth);
/// The rank line comes in dark grey, so it sits on a light pill, as a chosen tab does.
constexpr Color Paper = Color::Hex(0xF1EEFF);
// Starts 14 below the ranking's heading, which ends at 12 + 70 = 82.
constexpr Place RankPlace = Place::TopLeft({460, 72}, {0, 96});

// Places a round button by its position counted from the right: 0 sits at the edge, 1 is 126
// further in and 2 is 252 in. Each position may be used only once per row.
Button& AddTool(Node& row, int fromRight, const char* name, const char* icon) {
    return row.Add<IconButton>(Place::Right(Theme::RoundButton, {fromRight * 126.f, 0}), name, icon);
}

}  // namespace

// The nodes belong to the tree under root, so the references in the answer hold only as long as
// those nodes do.
BattleHomeLayout BattleHomeLayout::Build(Node& root) {
    auto& area = root.Add(Place::Inset(0, MenuBar::TopHeight, 0, MenuBar::BottomHeight));
    auto& boxes = area.Add<Table>(Place::Centre({Theme::ContentWidth, 0}), Axis::Vertical, Theme::Gap);

    auto& header = boxes.Add(Place::TopBand(160));
    auto& avatar = header.Add<PlayerPortrait>(Place::Left({150, 150}));
    auto& playerName =
        header.Add<Label>(Place::TopLeft({410, 64}, {186, 18}), "", Theme::Heading.Left().Plain());
    auto& wins =
        header.Add<Statistic>(Place::TopLeft({0, Statistic::Height}, {186, 88}), "battle/trophy", 300);
    auto& leaderboard = AddTool(header, 2, "leaderboard", "leaderboard");
    auto& achievements = AddTool(header, 1, "achievements", "star");
    auto& settings = AddTool(header, 0, "settings", "settings");

    auto& battleBox = boxes.Add<Card>(Place::TopBand(520),
                                      Fill{Theme::Violet, Theme::Rose.WithAlpha(0.85f), {0.55f, 0.45f}});
    auto& emblem = battleBox.Add<Sprite>(Place::TopLeft({360, 296}, {Padding, 28}), "battle/versus");
    // The words start 34 to the right of the emblem, which ends at 396. Their height is 520 - 44 -
    // 200 = 276, just enough for the stake line, which ends at 220 + 52 = 272; the 200 below is
    // left for the wide button.
    auto& pitch = battleBox.Add(Place::Inset(430, 44, Padding, 200));
    pitch.Add<Label>(Place::TopBand(90), Text::Key("battle_random"), Theme::Title.Left());
    pitch.Add<Label>(Place::TopBand(112, 92), Text::Key("battle_random_hint"), Theme::Body.Left().Wrapped());
    auto& stake = pitch.Add<Statistic>(Place::TopLeft({0, Statistic::Height}, {0, 220}), "diamond", 450);
    auto& battle =
        battleBox.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight, Padding, Padding), "randomBattle",
                                  Kind::Primary, Text::Key("battle_start"), "flash_on");

    auto& friendBattleBox = boxes.Add<Card>(Place::TopBand(210));
    friendBattleBox.Add<Sprite>(PicturePlace, "battle/friends");
    auto& friendWords = friendBattleBox.Add(WordsPlace);
    friendWords.Add<Label>(Place::TopBand(70, 14), Text::Key("battle_friends"), Theme::Heading.Left());
    auto& friendStake =
        friendWords.Add<Statistic>(Place::TopLeft({0, Statistic::Height}, {0, 90}), "diamond", 390);
    auto& friendBattle =
        friendBattleBox.Add<PillButton>(ActionPlace, "friendsBattle", Kind::Accent, Text::Key("play"));

    auto& dailyRewardBox = boxes.Add<Card>(Place::TopBand(270));
    dailyRewardBox.Add<Sprite>(PicturePlace, "menu/gift");
    // Unlike the other cards' words these reach to the right margin, because the progress bar at
    // the bottom needs the width. The heading and the rule are instead held to 448, to keep clear
    // of the claim button.
    auto& dailyWords = dailyRewardBox.Add(Place::Inset(220, 24, Padding, 24));
    dailyWords.Add<Label>(Place::TopLeft({448, 64}), Text::Key("battle_daily"), Theme::Heading.Left());
    auto& dailyRule =
        dailyWords.Add<Label>(Place::TopLeft({448, 96}, {0, 64}), "", Theme::Caption.Left().Wrapped());
    auto& dailyCount =
        dailyWords.Add<Label>(Place::BottomLeft({120, 56}), "", Theme::Heading.Left().Colored(Theme::Aqua));
    // Raised by 14 so that its middle, 27 above the bottom, is level with that of the count beside
    // it, at 28.
    auto& progress =
        dailyWords.Add<ProgressBar>(Place::BottomRight({606, 26}, {0, 14}), Theme::Well, Theme::Aqua);
    // The caption stays empty here, as it depends on whether the day's reward has been claimed.
    auto& claim = dailyRewardBox.Add<PillButton>(ActionPlace, "claim", Kind::Accent, Text());
    // Inactive from the start, so that it stays hidden unless the controller finds developer tools
    // in use.
    auto& testVideo =
        dailyRewardBox.AddInactive<IconButton>(Place::TopLeft({72, 72}, {8, 8}), "testVideo", "videocam");

    // The login card and the ranking both fill this row, one over the other. The controller must
    // keep one of them hidden.
    auto& social = boxes.Add(Place::TopBand(210));
    auto& facebookBox = social.Add<Card>(Place::Fill());
    facebookBox.name = "facebookBox";
    facebookBox.Add<Medallion>(BadgePlace, "leaderboard", Theme::Accents[1]);
    auto& loginWords = facebookBox.Add(WordsBeside(LoginWidth));
    loginWords.Add<Label>(Place::TopBand(64), Text::Key("battle_friends_ranking"), Theme::Heading.Left());
    loginWords.Add<Label>(Place::BottomBand(96), Text::Key("battle_login_hint"),
                          Theme::Caption.Left().Wrapped());
    auto& login = facebookBox.Add<PillButton>(LoginPlace, "login", Kind::Secondary, Text::Key("battle_login"),
                                              "facebook");

    // The whole card is one button, so a tap anywhere on it opens the leaderboard. Its words still
    // leave the action's room free on the right, and the spinner appears there.
    auto& ranking = social.Add<Button>(Place::Fill(), "friendsRanking", Theme::Glass, Theme::CardRadius);
    ranking.pressedScale = 0.98f;
    ranking.Add<Sprite>(PicturePlace, "battle/trophy");
    auto& rankWords = ranking.Add(WordsPlace);
    rankWords.Add<Label>(Place::TopBand(70, 12), Text::Key("battle_friends_ranking"), Theme::Heading.Left());
    auto& rank = rankWords.Add<Panel>(RankPlace, Paper, Panel::Round)
                     .Add<Label>(Place::Inset(28, 0, 28, 0), "", Theme::Body.With(&TextStyle::size, 36.f));
    // A child of the row and not of either card, so it can show over both: in place of the login
    // button during a login, and beside the rank while the leaderboard loads.
    auto& waiting = social.AddInactive<Spinner>(Place::Right(Spinner::DefaultSize * 0.75f, {2 * Padding, 0}));
    waiting.name = "waitingAnimation";

    // The order must match the fields of BattleHomeLayout. Several neighbours have the same type,
    // such as the three header buttons, so a swapped pair would compile and connect the wrong
    // actions.
    return {avatar,      playerName, wins.label, leaderboard,  achievements,
            settings,    emblem,     battle,     friendBattle, {&stake.label, &friendStake.label},
            dailyRule,   dailyCount, progress,   claim,        testVideo,
            facebookBox, login,      ranking,    rank,         waiting};
}

}  // namespace Tovrenix::Melodrift
