/*
 * Fills one tile in two ways: with title, best score, prizes and a listen button, or for a battle
 * with the title and a badge. Both entry points go through Show, which sets the shared parts and
 * clears both badges, and then add their own. The nodes are built once, except the prize markers,
 * which are made anew by SetSongInfo.
 */
#include "gameplay/view/InfoTile.h"

#include <algorithm>

#include "engine/text/TextBlock.h"
#include "engine/widgets/Table.h"
#include "gameplay/session/Milestones.h"
#include "gameplay/view/PlayTheme.h"
#include "kit/AutoScroll.h"
#include "kit/PillButton.h"
#include "profile/model/PlayerSong.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float MarkerSize = 96;
// Leaves 10 between markers, so three of them take 2 * 106 + 96 = 308 of the 320 that the prize
// row has.
constexpr float MarkerPitch = 106;
constexpr float TitleHeight = 110;
/// Where the window cuts a title that creeps past.
constexpr float TitleFade = 120;

// Both badges are built at the same spot, so no more than one may be active at a time.
Node& AddBadge(Node& parent, const char* icon, const char* key, Color color) {
    auto& row = parent.Add<Table>(Place::Centre({0, 90}, {0, 70}), Axis::Horizontal, 20);
    row.Add<Icon>(Place::Left({72, 72}), icon, color);
    row.Add<Label>(Place::Left({0, 80}), Text::Key(key), Theme::Heading.Colored(color)).HugWidth(700);
    return row;
}

}  // namespace

// Members are built in the order the class declares them, so content has to be declared ahead of
// the parts added to it.
InfoTile::InfoTile()
    : Panel(PlayTheme::TitleTile),
      content(Add(Place::Centre({Theme::ContentWidth, 360}))),
      listenButton(content.Add<PillButton>(Place::BottomRight({380, Theme::SmallButtonHeight}, {20, 10}),
                                           "listen", PillButton::Kind::Secondary, Text::Key("play_listen"),
                                           "headphones")),
      titleWindow(content.Add<AutoScroll>(Place::TopBand(TitleHeight), "songTitle", Axis::Horizontal)),
      lbSongTitle(titleWindow.Content().Add<Label>({}, "", PlayTheme::Rating.Plain())),
      lbHighScore(content.Add<Label>(Place::TopBand(64, 116), "", Theme::Heading.Colored(Theme::Muted))),
      achievement(content.Add(Place::BottomLeft({320, Theme::SmallButtonHeight}, {20, 10}))),
      normalIcon(AddBadge(content, "bolt", "play_battle_song", Theme::Aqua)),
      premiumIcon(AddBadge(content, "workspace_premium", "play_premium", Theme::Amber)) {
    Add<Panel>(Place::TopBand(4), Theme::BrightGlass);
    titleWindow.touchable = false;
    titleWindow.scrollSpeed = 1.2f;
    lbSongTitle.fadeEdges = TitleFade;
}

void InfoTile::SetSongInfo(const std::string& title, const PlayerSong* record) {
    Show(title, false);
    const PlayerSong best = record ? *record : PlayerSong{};
    lbHighScore.SetText(Text::Key("play_best").With(best.score));
    // Crowns take the place of stars: with three markers, a record of 2 crowns shows two crowns
    // and an empty one, whatever its stars.
    const int earned = best.crowns > 0 ? best.crowns : best.stars;
    const std::string prize = best.crowns > 0 ? "crown" : "star";
    achievement.DestroyChildren();
    for (int i = 0; i < Milestones::Stars; ++i)
        achievement.Add<Sprite>(Place::Left({MarkerSize, MarkerSize}, {i * MarkerPitch, 0}),
                                i < earned ? prize : prize + "_empty");
}

void InfoTile::ShowBattleSong(const std::string& title, bool premium) {
    Show(title, true);
    (premium ? premiumIcon : normalIcon).SetActive(true);
}

void InfoTile::Show(const std::string& title, bool isBattle) {
    SetActive(true);
    ShowTitle(title);
    listenButton.touchable = true;
    for (Node* part : std::initializer_list<Node*>{&listenButton, &lbHighScore, &achievement})
        part->SetActive(!isBattle);
    normalIcon.SetActive(false);
    premiumIcon.SetActive(false);
}

// A title shrinks to fit, but one that would become too small to read creeps past instead.
void InfoTile::ShowTitle(const std::string& title) {
    constexpr float SmallestShare = 0.65f;
    // Overflow::Extend gives the natural width, where the label's own style may shrink the text.
    const TextStyle unfitted = lbSongTitle.GetStyle().With(&TextStyle::overflow, Overflow::Extend);
    const float fullWidth = TextBlock::Get(title, unfitted, {})->Size().x;
    // Up to 1 / 0.65, about 1.54 times the content width, the label keeps that width and the text
    // shrinks into it. A longer title gets a label of 0.65 of its own width, such as 1300 for
    // 2000, which has to scroll.
    lbSongTitle.place =
        Place::TopLeft({std::max(Theme::ContentWidth, fullWidth * SmallestShare), TitleHeight});
    lbSongTitle.SetText(title);
    titleWindow.ScrollTo(0);
}

}  // namespace Tovrenix::Melodrift
