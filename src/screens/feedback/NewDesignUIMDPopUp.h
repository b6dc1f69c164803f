#pragma once

#include "kit/PopupController.h"
#include "screens/feedback/SurveyLayout.h"

namespace Tovrenix::Melodrift {

/// A survey: pages to leaf through, and three answers. No screen opens it at present.
class NewDesignUIMDPopUp : public PopupController {
public:
    NewDesignUIMDPopUp();

protected:
    void OnUpdate() override;

private:
    void Answer(const std::string& forAnalytics, const std::string& forBackend);

    const SurveyLayout layout = SurveyLayout::Build(*this);
};

}  // namespace Tovrenix::Melodrift
