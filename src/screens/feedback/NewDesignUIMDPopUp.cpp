/*
 * Runs the survey: each frame it settles the pages and lights the matching dot, and the first
 * answer is logged, counted in the backend and closes the popup.
 */
#include "screens/feedback/NewDesignUIMDPopUp.h"

#include <cmath>

#include "analytics/AnalyticsHelper.h"
#include "kit/Theme.h"
#include "screens/feedback/FeedbackStore.h"

namespace Tovrenix::Melodrift {

NewDesignUIMDPopUp::NewDesignUIMDPopUp() {
    // The second text is the key of the backend counter, so respelling "Yes" would start a new
    // count.
    layout.yes.onClick.Connect(*this, [this] { Answer("YES", "Yes"); });
    layout.soso.onClick.Connect(*this, [this] { Answer("SOSO", "SOSO"); });
    layout.no.onClick.Connect(*this, [this] { Answer("NO", "NO"); });
}

void NewDesignUIMDPopUp::OnUpdate() {
    ScrollView& pages = layout.pages;
    const float width = pages.Size().x;
    // With a width of 900, an offset of 500 gives 0.56 and rounds to page 1, so a resting scroll
    // moves on to 900. A gap of up to 1 unit is left alone, so a rounding error does not restart
    // the scroll.
    const float nearest = std::round(pages.Offset() / width);
    if (!pages.IsMoving() && std::abs(pages.Offset() - nearest * width) > 1)
        pages.ScrollTo(nearest * width, Theme::Quick);

    float page = 0;
    for (const auto& dot : layout.dots.Children()) dot->alpha = page++ == nearest ? 1 : 0.3f;
}

void NewDesignUIMDPopUp::Answer(const std::string& forAnalytics, const std::string& forBackend) {
    if (IsDismissed()) return;
    AnalyticsHelper::Instance().LogSurvey(forAnalytics);
    FeedbackStore::CountSurveyAnswer(forBackend);
    Dismiss();
}

}  // namespace Tovrenix::Melodrift
