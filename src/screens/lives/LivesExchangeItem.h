#pragma once

#include "kit/Card.h"
#include "kit/PillButton.h"

namespace Tovrenix::Melodrift {

/// One offer of the lives popup: lives for diamonds, or for a video when the price is 0.
class LivesExchangeItem : public Card {
public:
    static constexpr float Height = 170;

    /// `hearts` says how large a heap the row shows.
    LivesExchangeItem(std::string rowName, int hearts);

    /// The offer cannot be taken for so many seconds.
    void InitUI(int lives, int diamonds, double secondsToWait = 0);
    int LivesValue() const { return livesValue; }
    int Price() const { return price; }
    Vec2 HeapCentre() const { return heap.CanvasBounds().Centre(); }

    Signal<LivesExchangeItem&> OnLifeItemClicked;

protected:
    void OnUpdate() override;

private:
    void ShowPrice();

    Node& heap;
    Label& lblEnergySupply;
    PillButton& btnBuy;
    int livesValue = 0;
    int price = 0;
    /// Real time, which runs on during a pause.
    double readyAt = 0;
};

}  // namespace Tovrenix::Melodrift
