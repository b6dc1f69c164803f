/*
 * Builds a popup with two cards of equal size, one for each profile, and later writes the numbers
 * into them. Build makes the nodes with empty number labels and hands back references to them, so
 * it has to run before Show, and the nodes have to outlive the returned layout. Numbers meet their
 * rows by position alone: the Statistics table and the Numbers array must keep the same length and
 * the same order.
 */
#include "services/cloud/ProfileConflictLayout.h"

#include "kit/Kit.h"
#include "kit/Medallion.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

// Two cards and the gap between them fill the body exactly: 2 * (BodyWidth - Gap) / 2 + Gap =
// BodyWidth.
constexpr Vec2 CardSize{(PopupFrame::BodyWidth - Theme::Gap) / 2, 960};
constexpr float RowHeight = 96;

struct Statistic {
    const char* name;
    /// A picture of the atlas, or else a symbol of the icon font.
    const char* art;
    const char* icon;
};
// An entry sets either art or icon. The entries that stop after art get a null icon, and
// AddStatistic does not read it for them.
constexpr Statistic Statistics[] = {{"level", nullptr, "trending_up"},
                                    {"diamonds", "diamond"},
                                    {"crowns", "crown"},
                                    {"stars", "star"},
                                    {"songs", nullptr, "music_note"}};

Label& AddStatistic(Node& row, const Statistic& statistic) {
    const Place symbol = Place::Left({60, 60});
    if (statistic.art)
        row.Add<Sprite>(symbol, statistic.art);
    else
        row.Add<Icon>(symbol, statistic.icon, Theme::Muted);
    // The text key is put together at run time, for example "conflict_level", so a renamed entry
    // needs a text under the new key.
    row.Add<Label>(Place::Inset(76, 0, 120, 0), Text::Key(std::string("conflict_") + statistic.name),
                   Theme::Caption.Left());
    auto& number = row.Add<Label>(Place::Right({116, RowHeight}), "", Theme::Heading.Right());
    number.name = statistic.name;
    return number;
}

ProfileConflictLayout::Side AddSide(Node& body, const Place& where, const std::string& name, const char* icon,
                                    Fill accent) {
    auto& card = body.Add<Card>(where);
    card.name = name;
    card.Add<Medallion>(Place::Top({150, 150}, {0, 44}), icon, accent);
    card.Add<Label>(Place::TopBand(70, 212, Theme::Gap), Text::Key("conflict_" + name), Theme::Heading);
    std::vector<Label*> numbers;
    // The size of the list before the push is the index of the new row, which puts the rows at
    // 310, 406, 502, 598 and 694.
    for (const Statistic& statistic : Statistics)
        numbers.push_back(&AddStatistic(
            card.Add(Place::TopBand(RowHeight, 310 + RowHeight * numbers.size(), 28)), statistic));
    // Neither side is amber: the game has no opinion here.
    auto& choose = card.Add<PillButton>(Place::BottomBand(Theme::SmallButtonHeight, 28, 28), "keep",
                                        PillButton::Kind::Accent, Text::Key("conflict_keep"), "check");
    return {card, numbers, choose};
}

void ShowSide(const ProfileConflictLayout::Side& side, const ProfileConflictLayout::Numbers& own,
              const ProfileConflictLayout::Numbers& other, float delay) {
    // The loop runs over the five numbers and indexes the labels unchecked, so a side needs at
    // least five labels.
    for (std::size_t i = 0; i < own.size(); ++i) {
        side.numbers[i]->SetText(Text::Number(own[i]));
        // The comparison is strict: 12 against 9 turns the 12 mint, while equal numbers stay white
        // on both cards. White is set explicitly so that a second Show clears an earlier
        // highlight.
        side.numbers[i]->SetColor(own[i] > other[i] ? Theme::Mint : Theme::White);
    }
    Motion::SlideIn(side.card, delay);
}

}  // namespace

ProfileConflictLayout ProfileConflictLayout::Build(Node& root) {
    auto& frame = root.Add<PopupFrame>(Place::Fill(), Text::Key("conflict_title"), CardSize.y + 170);
    // Without the close button, the two "keep" buttons are the layout's own ways to answer.
    frame.close.SetActive(false);
    frame.body.Add<Label>(Place::TopBand(150, -10), Text::Key("conflict_message"),
                          Theme::Body.Colored(Theme::Muted).Wrapped());
    // The names "local" and "cloud" also choose the card titles, through the keys "conflict_local"
    // and "conflict_cloud".
    return {AddSide(frame.body, Place::BottomLeft(CardSize), "local", "smartphone", Theme::Accents[0]),
            AddSide(frame.body, Place::BottomRight(CardSize), "cloud", "cloud", Theme::Accents[1])};
}

void ProfileConflictLayout::Show(const Numbers& localNumbers, const Numbers& cloudNumbers) const {
    ShowSide(local, localNumbers, cloudNumbers, 0.1f);
    ShowSide(cloud, cloudNumbers, localNumbers, 0.16f);
}

}  // namespace Tovrenix::Melodrift
