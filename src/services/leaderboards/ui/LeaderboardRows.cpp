/*
 * Builds the list rows that each show one ranked player, for the overall board and for a single
 * song's board. The base constructor lays out medal, rank, picture and name, and the derived
 * constructors put their own figures into the strip it leaves free at the right. After that a row
 * is only refilled: `InitUI` hands the player's part to `ShowPlayer` and then sets its figures. A
 * fill writes both outcomes of each choice, so nothing remains of the player the row showed
 * before.
 */
#include "services/leaderboards/ui/LeaderboardRows.h"

#include "engine/base/Strings.h"
#include "kit/Kit.h"
#include "profile/model/SongRecord.h"
#include "services/facebook/FacebookAvatar.h"
#include "services/leaderboards/PlayerRecord.h"

namespace Tovrenix::Melodrift {
namespace {

// In order of rank. The length of this array also decides how many ranks get a medal in
// `ShowPlayer`.
constexpr Fill Medals[] = {Theme::Action,
                           {Theme::White, Theme::Muted, {0.1f, 0.9f}},
                           {Color::Hex(0xF2B48C), Color::Hex(0xC9744A), {0.1f, 0.9f}}};
constexpr float Edge = 32;
constexpr float TotalsWidth = 160;
constexpr float ScoreWidth = 176;
constexpr int Marks = 3;
constexpr std::size_t LongestName = 40;

Label& AddTotal(Node& row, float y, std::string_view art) {
    auto& line = row.Add(Place::Right({TotalsWidth, 60}, {Edge, y}));
    line.Add<Sprite>(Place::Right({48, 48}), art);
    return line.Add<Label>(Place::Inset(0, 0, 60, 0), "",
                           Theme::Heading.Right().With(&TextStyle::size, 40.f));
}

}  // namespace

// The name ends 12 short of the result strip: its right inset is 160 + 32 + 12 = 204 for totals
// and 176 + 32 + 12 = 220 for scores.
LeaderboardRow::LeaderboardRow(float resultWidth)
    : Panel(Theme::Glass, Theme::CardRadius),
      medal(Add<Panel>(Place::Left({80, 80}, {26, 0}), Theme::Clear, Round)),
      lblIndex(Add<Label>(Place::Left({108, 70}, {12, 0}), "", Theme::Heading)),
      avatar(Add<FacebookAvatar>(Place::Left({108, 108}, {128, 0}))),
      lblUserName(Add<Label>(Place::Inset(260, 16, resultWidth + Edge + 12, 16), "",
                             Theme::Heading.Left().Plain().Wrapped().With(&TextStyle::size, 42.f))) {
    // Only the colour is fixed here; `ShowPlayer` turns the outline on and off through its width.
    outline = Theme::Aqua;
}

void LeaderboardRow::ShowPlayer(const std::string& userId, const std::string& userName, bool isMe, int rank) {
    // The lower bound keeps a rank of 0 or less from indexing before the array. Rank 3 reads
    // `Medals[2]`; rank 4 gets a clear fill.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(Medals);
    medal.fill = hasMedal ? Medals[rank - 1] : Fill(Theme::Clear);
    lblIndex.SetText(Text::Number(rank));
    lblIndex.SetColor(hasMedal ? Theme::Ink : Theme::Muted);
    avatar.Show(userId, isMe ? Avatar::Own : Avatar::Other);
    // A guest's stored name is in the language of its day, and an account's is unknown while offline.
    const bool isNameless = userId.empty() || (isMe && userName.empty());
    lblUserName.SetText(isNameless ? Text::Key("225")
                                   : Text(std::string(Strings::FirstCharacters(userName, LongestName))));
    name = isMe ? "me" : "rival";
    fill = isMe ? Theme::Aqua.WithAlpha(0.22f) : Theme::Glass;
    outlineWidth = isMe ? 4 : 0;
}

LeaderboardItemView::LeaderboardItemView()
    : LeaderboardRow(TotalsWidth),
      lblTotalGrown(AddTotal(*this, -30, "crown")),
      lblTotalStar(AddTotal(*this, 30, "star")) {}

void LeaderboardItemView::InitUI(const PlayerRecord& record, int rank) {
    ShowPlayer(record.userId, record.userName, record.IsMe(), rank);
    lblTotalGrown.SetText(Text::Number(record.crowns));
    lblTotalStar.SetText(Text::Number(record.stars));
}

SongLeaderboardItemView::SongLeaderboardItemView()
    : LeaderboardRow(ScoreWidth),
      lbScore(Add<Label>(Place::Right({ScoreWidth, 70}, {Edge, -28}), "",
                         Theme::Title.Right().With(&TextStyle::size, 54.f))) {
    // `InitUI` relies on this order: stars take indices 0 to 2 and crowns 3 to 5. Both kinds share
    // the same three places, at offsets 32, 84 and 136.
    for (const char* art : {"star", "crown"})
        for (int i = 0; i < Marks; ++i)
            stars.push_back(&Add<Sprite>(Place::Right({46, 46}, {Edge + i * 52, 36}), art));
}

void SongLeaderboardItemView::InitUI(const SongRecord& record, int rank) {
    ShowPlayer(record.userId, record.userName, record.IsMe(), rank);
    lbScore.SetText(record.score > 0 ? Text::Number(record.score) : Text("-"));
    // Crowns replace the stars, since they lie on the same spots. With 3 stars and 2 crowns the
    // row shows two crowns and no star; with 3 stars and 0 crowns, three stars.
    for (int i = 0; i < Marks; ++i) {
        stars[i]->SetActive(i < record.stars && record.crowns <= 0);
        stars[Marks + i]->SetActive(i < record.crowns);
    }
}

}  // namespace Tovrenix::Melodrift
