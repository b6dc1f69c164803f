#pragma once

#include "kit/PopupController.h"
#include "screens/feedback/FeedbackDataModel.h"
#include "screens/feedback/FeedbackLayout.h"

namespace Tovrenix::Melodrift {

/// The form for feedback and song requests. Its data is a `FeedbackDataModel`.
class FeedbackPopupController : public PopupController {
public:
    FeedbackPopupController();

    void OnSet(const std::any& data) override;

private:
    void OnSubmitButtonClicked();
    /// Marks each field that is wrong.
    bool ValidationMessage();
    Routine CloseAfterSubmit();

    const FeedbackLayout layout = FeedbackLayout::Build(*this);
    FeedbackDataModel model;
};

}  // namespace Tovrenix::Melodrift
