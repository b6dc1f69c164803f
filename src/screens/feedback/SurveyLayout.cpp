/*
 * Builds the survey sheet from top to bottom: a strip of pages, a row of dots and three answer
 * buttons. One loop makes a page and its dot for each entry of `Pages`, so their numbers agree,
 * which the controller relies on when it lights a dot by page number.
 */
#include "screens/feedback/SurveyLayout.h"

#include "kit/Kit.h"
#include "kit/Medallion.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float PageHeight = 470;
constexpr float AnswerHeight = 220;
constexpr std::pair<const char*, const char*> Pages[] = {{"library_music", "survey_page_songs"},
                                                         {"touch_app", "survey_page_tiles"},
                                                         {"bolt", "survey_page_battles"}};

// `name` also completes the text key: "soso" is labelled with `survey_soso`.
Button& AddAnswer(Node& row, const std::string& name, const char* face, Color color) {
    auto& button = row.Add<Button>({}, name, Theme::Glass, Theme::CardRadius);
    button.Add<Icon>(Place::Top({104, 104}, {0, 26}), face, color);
    button.Add<Label>(Place::BottomBand(60, 20, 16), Text::Key("survey_" + name), Theme::Body);
    return button;
}

}  // namespace

SurveyLayout SurveyLayout::Build(Node& root) {
    // 470 for the pages, 80 for the dots and their gaps and 220 for the answers make 770. The dots
    // run from 480 to 500, and the answers begin at 550.
    Node& body =
        root.Add<PopupFrame>(Place::Fill(), Text::Key("survey_title"), PageHeight + 80 + AnswerHeight).body;

    auto& pages = body.Add<ScrollView>(Place::TopBand(PageHeight), "pages", Axis::Horizontal);
    auto& dots = body.Add<Table>(Place::Top({0, 20}, {0, PageHeight + 10}), Axis::Horizontal, 18);
    for (std::size_t i = 0; i < std::size(Pages); ++i) {
        // Pages start at 0, 1 and 2 times `BodyWidth`; the controller's snapping needs this even
        // spacing.
        auto& page = pages.Content().Add(
            Place::TopLeft({PopupFrame::BodyWidth, PageHeight}, {i * PopupFrame::BodyWidth, 0}));
        page.Add<Medallion>(Place::Top({220, 220}, {0, 90}), Pages[i].first, Theme::Accents[i]);
        page.Add<Label>(Place::BottomBand(120, 10), Text::Key(Pages[i].second), Theme::Heading.Wrapped());
        dots.Add<Panel>(Place::Left({20, 20}), Theme::White, Panel::Round);
    }

    auto& answers = body.Add<Grid>(Place::BottomBand(AnswerHeight), 3, AnswerHeight, Theme::Gap);
    // Braces are evaluated from left to right, so the buttons enter the grid as yes, soso, no.
    return {pages, dots, AddAnswer(answers, "yes", "sentiment_very_satisfied", Theme::Mint),
            AddAnswer(answers, "soso", "sentiment_neutral", Theme::Amber),
            AddAnswer(answers, "no", "sentiment_dissatisfied", Theme::Rose)};
}

}  // namespace Tovrenix::Melodrift
