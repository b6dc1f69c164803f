/*
 * Shows one offer of lives, either sold for diamonds or free after a wait. `InitUI` fixes the
 * price and the moment of readiness; for a free row `OnUpdate` then redraws the countdown until
 * the button becomes enabled. A tap only emits the row, and what follows is up to the listener.
 */
#include "screens/lives/LivesExchangeItem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Utils.h"
#include "engine/Application.h"

namespace Tovrenix::Melodrift {

LivesExchangeItem::LivesExchangeItem(std::string rowName, int hearts)
    : heap(Add(Place::Left({200, 130}, {16, 0}))),
      lblEnergySupply(Add<Label>(Place::Inset(230, 0, 380, 0), "", Theme::Title.Left())),
      btnBuy(Add<PillButton>(Place::Right({340, Theme::SmallButtonHeight}, {30, 0}), "buy",
                             PillButton::Kind::Accent, "")) {
    name = std::move(rowName);
    // Back to front: the outer hearts first.
    for (int i = hearts - 1; i >= 0; --i) {
        const float side = i == 0 ? 0.f : i % 2 ? 1.f : -1.f;
        const float size = i == 0 ? 96 : 70;
        // Heart 0 is large and central, 1 goes to the right, 2 to the left and 3 to (8, -40);
        // later ones would land on the places of 1 and 2.
        const Vec2 at = i == 3 ? Vec2{8, -40} : Vec2{side * 52, i == 0 ? 6.f : -6.f};
        auto& heart = heap.Add<Sprite>(Place::Centre({size, size}, at), "icon_heart",
                                       i == 0 ? Theme::White : Color::Hex(0xD8B8F0));
        heart.rotation = side * 0.35f;
    }
    btnBuy.onClick.Connect(*this, [this] { OnLifeItemClicked.Emit(*this); });
}

void LivesExchangeItem::InitUI(int lives, int diamonds, double secondsToWait) {
    livesValue = lives;
    price = diamonds;
    // A point in time, not a running count, so the frame rate does not affect the wait.
    readyAt = App().clock.RealTime() + secondsToWait;
    lblEnergySupply.SetText("x" + std::to_string(livesValue));
    btnBuy.SetArt(price > 0 ? "diamond" : "");
    ShowPrice();
}

void LivesExchangeItem::OnUpdate() {
    // Ends by itself: `ShowPrice` enables the button when the wait is over.
    if (!btnBuy.IsEnabled()) ShowPrice();
}

void LivesExchangeItem::ShowPrice() {
    if (price > 0) return btnBuy.SetCaption("x" + std::to_string(price));
    // Capped so that the cast to `int` below cannot overflow. Rounding up there shows 0.2 seconds
    // as 1, so the countdown does not read zero while the button is still disabled.
    const double remainTimeInSecond = std::min<double>(readyAt - App().clock.RealTime(), INT_MAX);
    const bool ready = remainTimeInSecond <= 0;
    btnBuy.SetEnabled(ready);
    btnBuy.SetKind(ready ? PillButton::Kind::Primary : PillButton::Kind::Secondary);
    btnBuy.SetIcon(ready ? "ondemand_video" : "timer");
    btnBuy.SetCaption(ready ? Text::Key("lives_free")
                            : Text(Utils::FormatHHMMSS(static_cast<int>(std::ceil(remainTimeInSecond)))));
}

}  // namespace Tovrenix::Melodrift
