/*
 * Builds the nodes of one song row and arranges them for the states the row can be in. Build
 * creates everything once and returns references, and SongItemView then fills in texts and
 * switches parts on and off. ShowEndless and PaintCover are const because they change the nodes
 * referred to, not the references.
 */
#include "screens/songlist/SongItemLayout.h"

#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float Padding = 28;
constexpr float CoverSize = 160;
constexpr float CoverRadius = 32;
// 28 + 160 + 30 = 218, which puts the words just right of the cover.
constexpr float WordsLeft = Padding + CoverSize + 30;
constexpr float FavoriteWidth = 104;
constexpr int CoverPatterns = 5;

// Adds three places for marks, each with a filled and an empty sprite on the same spot.
// ShowAchievements in SongItemView relies on this order of children.
Node& AddMarks(Node& words, const std::string& art) {
    auto& marks = words.Add(Place::BottomLeft({170, 48}, {0, Padding - 2}));
    // i - i % 2 gives 0, 0, 2, 2, 4, 4, so the pairs stand at x = 0, 56 and 112.
    for (int i = 0; i < 6; ++i)
        marks.Add<Sprite>(Place::Left({48, 48}, {static_cast<float>(i - i % 2) * 28, 0}),
                          i % 2 ? art + "_empty" : art);
    return marks;
}

// Starts inactive; SongItemView::RefreshSongInfo turns it on by the song's type.
Node& AddBanner(Node& cover, const char* key, Color color) {
    auto& banner = cover.AddInactive<Panel>(Place::TopLeft({104, 44}, {-16, -14}), color, Panel::Round);
    banner.rotation = -0.14f;
    banner.Add<Label>(Place::Inset(10, 0, 10, 0), Text::Key(key),
                      Theme::Title.With(&TextStyle::size, 26.f).Colored(Theme::Ink));
    return banner;
}

}  // namespace

SongItemLayout SongItemLayout::Build(Node& root) {
    auto& card = root.Add<Button>(Place::Fill(), "card", Theme::Glass, Theme::CardRadius);
    card.pressedScale = 0.98f;

    auto& cover =
        card.Add<Panel>(Place::Left({CoverSize, CoverSize}, {Padding, 0}), Theme::Violet, CoverRadius);
    auto& pattern = cover.Add<Sprite>(Place::Fill());
    pattern.radius = CoverRadius;
    auto& index = cover.Add<Label>(Place::Fill(12), "", Theme::Title);
    auto& hot = AddBanner(cover, "song_hot", Theme::Amber);
    auto& fresh = AddBanner(cover, "song_new", Theme::Mint);

    auto& words = card.Add(Place::Fill());
    auto& title = words.Add<Label>(Place::TopBand(84, 12), "", Theme::Heading.Left().Wrapped().Plain());
    auto& author = words.Add<Label>(Place::TopBand(46, 86), "", Theme::Caption.Left().Plain());
    auto& stars = AddMarks(words, "star");
    // Stars and crowns share one place, so no more than one of the two groups may be active.
    auto& crowns = AddMarks(words, "crown");

    auto& favorite = card.Add<Button>(Place::BottomRight({FavoriteWidth, 112}), "favorite");
    favorite.pressedScale = 0.8f;
    favorite.Add<Icon>(Place::Centre({58, 58}), "favorite_border", Theme::Muted);
    // Lies on the outline icon, which stays; only this heart is switched with the favourite state.
    auto& heart = favorite.Add<Sprite>(Place::Centre({60, 60}), "icon_heart");

    auto& endless = card.Add<IconButton>(Place::Right(Theme::RoundButton, {Padding + 124, 0}), "endless",
                                         "all_inclusive", Theme::Accents[1]);
    auto& play =
        card.Add<Button>(Place::Right(Theme::RoundButton, {Padding, 0}), "play", Theme::Action, Panel::Round);
    play.Add<Icon>(Place::Centre({68, 68}), "play_arrow", Theme::Ink);

    // The order must follow the fields of SongItemLayout. Neighbours such as stars and crowns have
    // the same type, so a swap would still compile.
    return {card,   cover, pattern, index,    hot,   fresh, words,  title,
            author, stars, crowns,  favorite, heart, play,  endless};
}

void SongItemLayout::ShowEndless(bool unlocked) const {
    btnEndless.SetActive(unlocked);
    btnPlaySong.place.size.x = unlocked ? Theme::RoundButton.x : 164;
    // With the endless button the buttons take 28 + 234 = 262 units, without it 28 + 172 = 200.
    // The favourite button moves to that distance from the right, and the words end 12 units
    // before it.
    const float buttons = Padding + (unlocked ? 234 : 172);
    favoritebtn.place.position.x = -buttons;
    words.place = Place::Inset(WordsLeft, 0, buttons + 12, 0);
}

void SongItemLayout::PaintCover(int songNumber) const {
    // Unsigned, so that the remainders below are valid indices even for a negative number. Song 7,
    // for example, gets pattern 7 % 5 = 2, "menu/cover2".
    const auto number = static_cast<unsigned>(songNumber);
    cover.fill = Theme::Accents[number % std::size(Theme::Accents)];
    coverPattern.SetArt("menu/cover" + std::to_string(number % CoverPatterns));
}

}  // namespace Tovrenix::Melodrift
