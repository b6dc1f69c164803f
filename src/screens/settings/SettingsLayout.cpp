/*
 * Builds the settings page as a column: a header, the composer card, a group of options and a
 * group of links, with the address and the version at the bottom. Build returns references for the
 * controller to connect and fill. AddSwitch and AddLink both call Describe for the badge and
 * caption, and differ in what stands at the right edge.
 */
#include "screens/settings/SettingsLayout.h"

#include "kit/Kit.h"
#include "kit/VersionLabel.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float RowHeight = 152;
constexpr float Padding = 32;

/// A card with room for so many rows.
Node& AddGroup(Node& table, int rows) {
    // Three rows give 3 × 152 = 456 plus one Gap, half of it above the rows and half below. The
    // count must match the rows added to the returned table, as the card's height is computed from
    // it.
    return table.Add<Card>(Place::TopBand(static_cast<float>(rows) * RowHeight + Theme::Gap))
        .Add<Table>(Place::TopBand(0, Theme::Gap / 2), Axis::Vertical);
}

// The badge ends at 32 + 88 = 120 and the text starts at 152. `roomAtRight` keeps the text clear
// of what the caller puts at that edge; `accent` is an index into Theme::Accents.
void Describe(Node& row, const char* iconName, int accent, const char* key, float roomAtRight) {
    row.Add<Panel>(Place::Left({88, 88}, {Padding, 0}), Theme::Accents[accent], 26)
        .Add<Icon>(Place::Centre({52, 52}), iconName);
    row.Add<Label>(Place::Inset(152, 0, roomAtRight, 0), Text::Key(key), Theme::Heading.Left());
}

Toggle& AddSwitch(Node& group, const char* name, const char* iconName, int accent, const char* key) {
    auto& row = group.Add(Place::TopBand(RowHeight));
    Describe(row, iconName, accent, key, 200);
    return row.Add<Switch>(Place::Right(Switch::DefaultSize, {Padding, 0}), name);
}

Button& AddLink(Node& group, const char* name, const char* iconName, int accent, const char* key,
                float roomAtRight = 110) {
    auto& row = group.Add<Button>(Place::TopBand(RowHeight), name);
    row.pressedScale = 0.98f;
    Describe(row, iconName, accent, key, roomAtRight);
    row.Add<Icon>(Place::Right({60, 60}, {Padding - 8, 0}), "chevron_right", Theme::Muted);
    return row;
}

Button& AddComposerCard(Node& table) {
    auto& card = table.Add<Button>(Place::TopBand(280), "composer",
                                   Fill(Theme::Violet, Theme::Rose, {0.8f, 0.2f}), Theme::CardRadius);
    card.pressedScale = 0.98f;
    card.Add<Sprite>(Place::Left({200, 200}, {Padding, 0}), "menu/keys");
    // The left inset of 264 clears the picture, which ends at 232, and the right one of 180 clears
    // the round badge, which takes 32 + 124 = 156.
    card.Add<Label>(Place::Inset(264, 60, 180, 134), Text::Key("settings_composer"), Theme::Title.Left());
    card.Add<Label>(Place::Inset(264, 150, 180, 28), Text::Key("settings_composer_hint"),
                    Theme::Caption.Colored(Theme::White).Left().Top().Wrapped());
    card.Add<Panel>(Place::Right({124, 124}, {Padding, 0}), Theme::Action, Panel::Round)
        .Add<Icon>(Place::Centre({60, 60}), "edit", Theme::Ink);
    return card;
}

}  // namespace

SettingsLayout SettingsLayout::Build(Node& root) {
    auto& page = root.Add(Place::Column(Theme::ContentWidth));
    auto& back = page.Add<IconButton>(Place::TopLeft(Theme::RoundButton, {0, 36}), "back", "arrow_back");
    page.Add<Label>(Place::TopBand(110, 36, 140), Text::Key("menu_settings"), Theme::Title);

    auto& table = page.Add<Table>(Place::TopBand(0, 200), Axis::Vertical, 36);
    auto& composer = AddComposerCard(table);

    Node& options = AddGroup(table, 3);
    auto& sound = AddSwitch(options, "sound", "volume_up", 1, "settings_sound");
    auto& hd = AddSwitch(options, "hd", "high_quality", 3, "settings_hd");
    // The current language stands between caption and chevron: its 330 units start 96 from the
    // right and reach 426, so the caption leaves 440 free instead of 110.
    auto& language = AddLink(options, "language", "language", 0, "settings_language", 440);
    auto& current =
        language.Add<Label>(Place::Right({330, 70}, {96, 0}), "", Theme::Body.Colored(Theme::Muted).Right());

    Node& links = AddGroup(table, 4);
    auto& request = AddLink(links, "requestSong", "queue_music", 3, "settings_request");
    auto& feedback = AddLink(links, "feedback", "chat_bubble", 1, "settings_feedback");
    auto& rate = AddLink(links, "rate", "star", 2, "settings_rate");
    auto& fanpage = AddLink(links, "fanpage", "thumb_up", 0, "settings_fanpage");
    auto& promotion = AddLink(links, "crossPromotion", "apps", 2, "settings_more_games");
    promotion.SetActive(false);

    // Inactive until the controller has an address to show.
    auto& address = page.AddInactive<Label>(Place::BottomBand(50, 110), "", Theme::Caption);
    page.Add<VersionLabel>(Place::BottomBand(50, Theme::Margin));

    // Follows the order of the struct's fields; many share a type, so a swap could go unnoticed by
    // the compiler.
    return {back,     composer, sound, hd,      language,  current,
            feedback, request,  rate,  fanpage, promotion, address};
}

}  // namespace Tovrenix::Melodrift
