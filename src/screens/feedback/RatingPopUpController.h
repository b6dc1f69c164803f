#pragma once

#include "kit/PopupController.h"
#include "screens/feedback/RatingLayouts.h"

namespace Tovrenix::Melodrift {

/// Asks for stars. A good rating leads to the store; a poor one to a list of complaints, which goes to
/// the backend. Its data, if any, is the reason for asking, a `std::string`.
class RatingPopUpController : public PopupController {
public:
    RatingPopUpController();

    void OnSet(const std::any& data) override;

private:
    void OnStarClick(int index);
    void RatingClick();
    void GotoStore();
    void OnFeedbackOptionChanged();
    void SendFeedbackClick();

    const RatingPopUpLayout layout = RatingPopUpLayout::Build(*this);
    int currentRate = 0;
    bool sent = false;
    RoutineHandle storeVisit;
};

}  // namespace Tovrenix::Melodrift
