#pragma once

#include "kit/PopupController.h"
#include "screens/feedback/RatingLayouts.h"

namespace Tovrenix::Melodrift {

/// Asks a player with a few favourites for stars, once. Five stars lead on to the store.
class RatePopupNew : public PopupController {
public:
    RatePopupNew();

    void OnKeyBack() override { Close(); }

private:
    void Rating(int rateNum);
    void SubmitRating();
    void GotoStore();
    void Close();

    const RatePopupNewLayout layout = RatePopupNewLayout::Build(*this);
    int currentRate = 0;
};

}  // namespace Tovrenix::Melodrift
