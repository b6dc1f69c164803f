#pragma once

#include "kit/PopupFrame.h"
#include "screens/feedback/RateStars.h"
#include "screens/feedback/RatingOptionFeedbackItem.h"

namespace Tovrenix::Melodrift {

/// The parts of the in-game rating popup that its controller works with.
struct RatingPopUpLayout {
    PopupFrame& frame;
    RateStars& stars;
    Label& starLabel;
    Node& ratePanel;
    Button& btnRate;
    Node& feedbackPanel;
    std::vector<RatingOptionFeedbackItem*> listRatingOption;
    Button& btnSendRating;
    Node& thankyou;

    static RatingPopUpLayout Build(Node& root);
    /// Grows the sheet and fades over from `ratePanel`.
    void ShowFeedbackPanel() const;
    /// Fades over from `feedbackPanel`, and takes all touches in the body.
    void ShowThanks() const;
};

/// The parts of the five-star popup that its controller works with.
struct RatePopupNewLayout {
    Node& ratePanel;
    RateStars& stars;
    Button& submitButton;
    Node& feedbackPanel;
    Button& storeButton;

    static RatePopupNewLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
