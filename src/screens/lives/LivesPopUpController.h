#pragma once

#include "kit/PopupController.h"
#include "screens/lives/LivesPopupLayout.h"

namespace Tovrenix::Melodrift {

/// Tops up lives, for a video once in a waiting period, or for diamonds.
class LivesPopUpController : public PopupController {
public:
    LivesPopUpController();

    void OnEnableFS() override;

protected:
    void OnEnable() override;

private:
    void SetUpVideoOffer();
    void OnLifeItemClicked(LivesExchangeItem& item);
    void ShowVideoAds(LivesExchangeItem& item);
    /// Sends hearts from the offer to the large one: more of them for a later offer.
    void PlayLifeBarEffect(const LivesExchangeItem& from, int position);

    LivesPopupLayout ui = LivesPopupLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
