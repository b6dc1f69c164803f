/*
 * Builds the result screen in sections and plays their entry. The controls are stacked from the
 * bottom edge by fixed heights, and the outcome is centred in the room left between them and the
 * level bar. Build leaves the best-score badge at no size and the controls transparent, so they
 * stay unseen until PlayEntry brings them in. A cover over everything takes the touches from the
 * start, until it is switched off through the returned layout.
 */
#include "screens/result/ResultLayout.h"

#include "core/scenes/MenuBar.h"
#include "kit/Kit.h"
#include "kit/Motion.h"
#include "screens/progress/LevelBarInMenu.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float ControlsWidth = 900;
constexpr float LineHeight = 110;
constexpr float ToolHeight = 128;
constexpr float RetryHeight = 148;
constexpr float OfferHeight = 156;
// From the bottom of the screen
constexpr float LineBottom = 26;
// Each section starts above the one below it: tools at 26 + 110 + 14 = 150, retry at 150 + 128 +
// 36 = 314, offers at 314 + 148 + 52 = 514. The controls end at 514 + 156 = 670, which is also the
// lower edge of the room for the outcome.
constexpr float ToolsBottom = LineBottom + LineHeight + 14;
constexpr float RetryBottom = ToolsBottom + ToolHeight + 36;
constexpr float OfferBottom = RetryBottom + RetryHeight + 52;
constexpr float ControlsTop = OfferBottom + OfferHeight;

constexpr float EndlessWidth = 380;
constexpr Vec2 ToolIcon{64, 64};
constexpr TextStyle BadgeStyle = Theme::Heading.With(&TextStyle::size, 34.f);

// At 8 sparks a second that live 1.5 seconds at most, about 12 are alive together, which fits the
// capacity of 16.
constexpr ParticleStyle Twinkle{.art = "spark",
                                .capacity = 16,
                                .rate = 8,
                                .life = {0.9f, 1.5f},
                                .size = {22, 54},
                                .speed = {10, 40},
                                .fadeIn = 0.4f,
                                .colorA = Theme::Amber,
                                .colorB = Theme::White,
                                .additive = true};

ResultLayout::Outcome BuildOutcome(Node& room) {
    auto& group = room.Add(Place::Centre({Theme::ContentWidth, 830}));
    group.Add<Sprite>(Place::Centre({1250, 1250}), "glow", Theme::White.WithAlpha(0.2f));
    auto& songName = group.Add<Label>(Place::TopBand(100), "", Theme::Title.Plain());
    auto& marks = group.Add<ResultMarks>(Place::Top(ResultMarks::DefaultSize, {0, 120}));
    auto& twinkle = group.AddInactive<Particles>(Place::Top({700, 300}, {0, 490}), Twinkle);
    auto& score =
        group.Add<RollingCounter>(Place::TopBand(260, 480), Theme::Display.With(&TextStyle::size, 220.f));
    auto& badge = group.Add<Panel>(Place::Bottom({400, 80}), Theme::Well, Panel::Round);
    auto& best =
        badge.Add<Label>(Place::Inset(28, 0, 28, 0), "", Theme::Heading.With(&TextStyle::size, 40.f));
    // The fields are filled by position, not in the order of creation: twinkle is made before the
    // score but comes last.
    return {songName, marks, score, badge, best, twinkle};
}

Button& AddOffer(Node& group, const char* name, const char* icon, Fill iconFill) {
    // Each offer fills the whole group, so two active ones would lie over each other.
    auto& offer = group.AddInactive<Button>(Place::Fill(), name, Theme::Glass, Theme::CardRadius);
    offer.pressedScale = 0.97f;
    offer.Add<Panel>(Place::Left({104, 104}, {26, 0}), iconFill, Panel::Round)
        .Add<Icon>(Place::Centre({60, 60}), icon);
    return offer;
}

ResultLayout::Offers BuildOffers(Node& root) {
    // The icon starts at 26 and is 104 wide, which leaves 28 before the words.
    constexpr float WordsLeft = 158;
    auto& group = root.Add(Place::Bottom({ControlsWidth, OfferHeight}, {0, OfferBottom}));

    auto& reward = AddOffer(group, "video", "videocam", Theme::Accents[1]);
    auto& caption = reward.Add<Label>(Place::Inset(WordsLeft, 12, 240, 12), "",
                                      Theme::Heading.With(&TextStyle::size, 42.f).Left().Wrapped());
    auto& prize = reward.Add<Table>(Place::Right({0, 70}, {40, 0}), Axis::Horizontal, 12);
    prize.Add<Sprite>(Place::Left({60, 60}), "diamond");
    auto& diamonds = prize.Add<Label>(Place::Left({0, 70}), "", Theme::Heading);
    // The prize takes at most 40 + 60 + 12 + 120 = 232 from the right edge, so it stays clear of
    // the caption, which ends 240 before it.
    diamonds.HugWidth(120);

    auto& newSong = AddOffer(group, "newSong", "music_note", Theme::Accents[0]);
    newSong.Add<Label>(Place::Inset(WordsLeft, 22, 140, 88), Text::Key("result_new_song"),
                       Theme::Caption.Colored(Theme::Amber).Left());
    // The small caption above ends at 156 - 88 = 68, just where the title begins.
    auto& title = newSong.Add<Label>(Place::Inset(WordsLeft, 68, 140, 22), "", Theme::Heading.Left().Plain());
    newSong.Add<Icon>(Place::Right({88, 88}, {34, 0}), "play_circle_filled");

    return {group, reward, caption, diamonds, newSong, title};
}

ResultLayout::Retry BuildRetry(Node& root) {
    auto& group = root.Add(Place::Bottom({ControlsWidth, RetryHeight}, {0, RetryBottom}));
    // Replay fills the row even under the endless button. ShowEndless sets the width that fits.
    auto& replay = group.Add<PillButton>(Place::Fill(), "replay", PillButton::Kind::Primary,
                                         Text::Key("result_replay"), "replay");
    auto& endless =
        group.Add<PillButton>(Place::Right({EndlessWidth, RetryHeight}), "endless", PillButton::Kind::Accent,
                              Text::Key("result_endless"), "all_inclusive");

    auto& times = replay.Add<Panel>(Place::TopRight({64, 64}, {14, -20}), Theme::Rose, Panel::Round);
    times.name = "trials";
    auto& timesText = times.Add<Label>(Place::Fill(6), "", BadgeStyle);
    // The panel rises 36 above the button, into the gap of 52 below the offers. As a child of
    // replay it stays centred when the button gets narrower.
    auto& time = replay.Add<Panel>(Place::Top({220, 56}, {0, -36}), Theme::Ink, Panel::Round);
    time.name = "freeTime";
    auto& timeText = time.Add<Label>(Place::Inset(16, 0, 16, 0), "", BadgeStyle);

    return {group, replay, endless, times, timesText, time, timeText};
}

ResultLayout::Tools BuildTools(Node& root) {
    // Four columns match the four tools added below. The grid places them, so addTool gives no
    // place of its own.
    auto& group = root.Add<Grid>(Place::Bottom({ControlsWidth, ToolHeight}, {0, ToolsBottom}), 4, ToolHeight,
                                 Theme::Gap);
    const auto addTool = [&group](const char* name) -> Button& {
        return group.Add<Button>({}, name, Theme::BrightGlass, Panel::Round);
    };
    const Place middle = Place::Centre(ToolIcon);

    auto& home = addTool("home");
    home.Add<Icon>(middle, "home");
    auto& like = addTool("like");
    auto& liked = like.Add<Icon>(middle, "favorite", Theme::Rose);
    liked.name = "liked";
    // Both hearts share one place and start active, so one has to be hidden for the state to be
    // readable.
    auto& notLiked = like.Add<Icon>(middle, "favorite_border");
    auto& leaderboard = addTool("leaderboard");
    leaderboard.Add<Icon>(middle, "leaderboard");
    auto& rankUp =
        leaderboard.AddInactive<Panel>(Place::TopRight({56, 56}, {4, -12}), Theme::Mint, Panel::Round);
    rankUp.name = "rankUp";
    rankUp.Add<Icon>(Place::Centre({42, 42}), "arrow_upward", Theme::Ink);
    auto& share = addTool("share");
    auto& shareIcon = share.Add<Icon>(middle, "share");
    // The spinner sits where the share icon is, so the two are meant to be swapped while sharing
    // is under way.
    auto& waiting = share.AddInactive<Spinner>(Place::Centre(Spinner::DefaultSize / 2));

    return {group, home, like, liked, notLiked, leaderboard, rankUp, share, shareIcon, waiting};
}

ResultLayout::Messages BuildMessages(Node& root) {
    auto& line = root.Add<Button>(Place::Bottom({ControlsWidth, LineHeight}, {0, LineBottom}), "login");
    line.pressedScale = 0.98f;
    return {line,
            line.Add<RotatingLine>(Place::Fill(),
                                   Theme::Caption.Colored(Theme::White.WithAlpha(0.85f)).Wrapped()),
            line.AddInactive<Spinner>(Place::Centre(Spinner::DefaultSize / 2))};
}

}  // namespace

void ResultLayout::Retry::ShowEndless(bool unlocked) const {
    // With endless shown, replay gives up 380 and a gap on its right; otherwise it takes the full
    // width again.
    endless.SetActive(unlocked);
    replay.place = Place::Inset(0, 0, unlocked ? EndlessWidth + Theme::Gap : 0, 0);
}

ResultLayout ResultLayout::Build(Node& root) {
    // The bar keeps itself up to date through messages, so no reference to it is kept.
    root.Add<LevelBarInMenu>(
        Place::Top({Theme::ContentWidth, LevelBarInMenu::Height}, {0, MenuBar::TopHeight}));
    auto& room = root.Add(Place::Inset(0, MenuBar::TopHeight + LevelBarInMenu::Height, 0, ControlsTop));

    // Braces make the calls run from left to right, so the sections become children in this order
    // and the cover is added last, after everything it has to cover. Ordinary function arguments
    // would not promise that.
    ResultLayout layout{BuildOutcome(room), BuildOffers(root),   BuildRetry(root),
                        BuildTools(root),   BuildMessages(root), root.Add(Place::Fill())};
    layout.BoxDisableInput.touchable = true;
    // Zero scale and zero alpha are the starting points for PopIn and SlideIn, so nothing flashes
    // up before its turn.
    layout.outcome.bestBadge.scale = {};
    layout.offers.group.alpha = layout.retry.group.alpha = layout.tools.group.alpha =
        layout.messages.line.alpha = 0;
    return layout;
}

void ResultLayout::PlayEntry() const {
    // The marks come first and the badge follows at 0.85, before the first controls at 1.4.
    outcome.marks.Reveal();
    Motion::PopIn(outcome.bestBadge, 0.85f);
    // The buttons arrive as the screen begins to take touches, so that none is seen and dead for long.
    Motion::SlideIn(offers.group, 1.4f);
    Motion::SlideIn(retry.group, 1.6f);
    Motion::SlideIn(tools.group, 1.75f);
    Motion::SlideIn(messages.line, 1.9f, {0, 30});
}

}  // namespace Tovrenix::Melodrift
