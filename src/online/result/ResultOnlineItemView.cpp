/*
 * Draws one row of a battle's ranking and the change that the result brings to it. RefreshItem
 * stores the player's record and fills the labels; ShowWin and ShowLoss work from that record, so
 * they need a RefreshItem first. playRubyFX then adds sound and motion to the text they have made
 * visible.
 */
#include "online/result/ResultOnlineItemView.h"

#include "core/audio/AudioEffect.h"
#include "core/session/Counter.h"
#include "kit/Motion.h"
#include "online/Ranking.h"
#include "online/widgets/PlayerPortrait.h"
#include "online/widgets/Statistic.h"

namespace Tovrenix::Melodrift {
namespace {

// The portrait ends at 92 + 136 = 228, which leaves a gap of 34 before the text.
constexpr float TextLeft = 262;
constexpr Place InRow = Place::Left({0, Statistic::Height});
const TextStyle ChangeStyle = Theme::Caption.With(&TextStyle::font, Font::Heavy).Colored(Theme::White);

}  // namespace

// Members are initialised in the order the header declares them, so figures must stay declared
// before the statistics and labels that are added to it.
ResultOnlineItemView::ResultOnlineItemView(int place)
    : onTop(place == 0),
      dieBG(AddInactive<Card>(Place::Fill(), Theme::Ink.WithAlpha(0.38f))),
      portrait(Add<PlayerPortrait>(Place::Left({136, 136}, {92, 0}))),
      lbName(Add<Label>(Place::TopLeft({480, 66}, {TextLeft, 30}), "", Theme::Heading.Left().Plain())),
      lbScore(Add<Label>(Place::Right({170, 100}, {36, 0}), "", Theme::Title.Right())),
      figures(Add<Table>(Place::TopLeft({0, Statistic::Height}, {TextLeft, 106}), Axis::Horizontal, 16)),
      rubies(figures.Add<Statistic>(InRow, "diamond", 90)),
      rubiesChangedText(figures.AddInactive<Label>(InRow, "", ChangeStyle)),
      wins(figures.Add<Statistic>(InRow, "battle/trophy", 170)),
      winsChangedText(figures.AddInactive<Label>(InRow, "+1", ChangeStyle.Colored(Theme::Mint))) {
    name = "row" + std::to_string(place);
    dieBG.name = "dieBG";
    lbScore.name = "score";
    Add<Label>(Place::Left({72, 90}, {16, 0}), Text::Number(place + 1),
               Theme::Title.Colored(onTop ? Theme::Amber : Theme::Muted));
    rubiesChangedText.HugWidth(80);
    winsChangedText.HugWidth(60);
    portrait.ShowMedal(onTop);
    if (!onTop) return;
    fill = Theme::BrightGlass;
    outline = Theme::Action;
    outlineWidth = 5;
}

bool ResultOnlineItemView::RefreshItem(const ServerPlayerView& record, bool isMe, bool lost) {
    const bool isSamePlayer = player && player->sid == record.sid;
    // Just the player and the score are compared. A record that differs only in its status draws
    // nothing, which is why ShowLoss has to switch on dieBG itself.
    if (isSamePlayer && player->score == record.score) return false;
    // Marks a change of place: the first player to fill the row causes no punch, a different one
    // later does.
    if (player && !isSamePlayer) Motion::Punch(portrait, 1.15f);
    player = record;

    alpha = record.IsWaiting() ? PlayerPortrait::WaitingAlpha : 1;
    // A waiting player is faded through alpha and not darkened as well.
    dieBG.SetActive(lost && !record.IsWaiting());
    portrait.Show(record, isMe);
    lbName.SetText(isMe ? Text::Key("225") : record.DisplayName());
    lbName.tint = isMe ? Theme::Aqua : Theme::White;
    lbScore.SetText(Text::Number(isMe ? Counter::GetQuantity(Counter::KeyScore) : record.score));
    wins.label.SetText(makeWinsText(record.wins, record.loses));
    rubies.label.SetText(Text::Number(record.numberDiamond));
    // The amount belongs to the earlier drawing; ShowWin or ShowLoss brings the text back.
    rubiesChangedText.SetActive(false);
    return true;
}

void ResultOnlineItemView::ShowWin(int reward) {
    // Counts from the stored record, so repeated calls do not add up: 7 wins show as 8 each time.
    // The 64-bit 1 keeps the sum from overflowing at the largest int.
    wins.label.SetText(makeWinsText(player->wins + std::int64_t{1}, player->loses));
    ShowRubyChange("+" + std::to_string(reward), Theme::Mint);
    winsChangedText.SetActive(true);
    Motion::PopIn(winsChangedText, Theme::Smooth);
}

void ResultOnlineItemView::ShowLoss(int stake) {
    wins.label.SetText(makeWinsText(player->wins, player->loses + std::int64_t{1}));
    ShowRubyChange("-" + std::to_string(stake), Theme::Rose);
    dieBG.SetActive(true);
}

void ResultOnlineItemView::ShowRubyChange(const std::string& text, Color color) {
    rubiesChangedText.SetText(text);
    rubiesChangedText.tint = color;
    rubiesChangedText.SetActive(true);
}

void ResultOnlineItemView::playRubyFX() {
    AudioEffect::Instance().PlaySound(Clips::Reward);
    Motion::PopIn(rubiesChangedText);
    Motion::Punch(rubies.picture, 1.6f);
}

}  // namespace Tovrenix::Melodrift
