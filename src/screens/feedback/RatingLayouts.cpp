/*
 * Builds the node trees of the two rating popups and returns references to the parts that their
 * controllers drive. In each, the panels overlap and those after the first start inactive;
 * `Motion::FadeOver` later swaps them. The heights are added up from the sizes of the parts, so
 * the frame follows when one of these changes. The in-game popup opens at `RateHeight` and grows
 * to `FeedbackHeight` when the complaints appear.
 */
#include "screens/feedback/RatingLayouts.h"

#include "kit/Kit.h"
#include "kit/Medallion.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float PictureSize = 220;
constexpr float StarsTop = PictureSize + 30;
// 220 + 30 puts the stars at 250; their height of 144 and a gap of 80 put the panel at 474. The
// star label sits in that gap, from 402 to 466.
constexpr float PanelTop = StarsTop + RateStars::Height + 80;
constexpr float RateHeight = PanelTop + 140 + Theme::ButtonHeight;
constexpr float OptionHeight = 108;
constexpr const char* Complaints[] = {"rate_too_hard", "rate_too_few_songs", "rate_lags", "rate_sound"};
// 474, 90 for the heading, five rows of 108 and a gap of 36 make 1140, plus the button. The `+ 1`
// is the free-text row, which is not in `Complaints`; a key added there makes the sheet taller
// without a change here.
constexpr float FeedbackHeight =
    PanelTop + 90 + (std::size(Complaints) + 1) * OptionHeight + 36 + Theme::ButtonHeight;

const TextStyle Explanation = Theme::Body.Colored(Theme::Muted).Wrapped();

Button& AddAction(Node& panel, const char* name, const char* key, const char* icon = "") {
    return panel.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight), name, PillButton::Kind::Primary,
                                 Text::Key(key), icon);
}

}  // namespace

RatingPopUpLayout RatingPopUpLayout::Build(Node& root) {
    auto& frame = root.Add<PopupFrame>(Place::Fill(), Text::Key("rate_title"), RateHeight);
    Node& body = frame.body;
    auto& logo = body.Add(Place::Top({PictureSize, PictureSize}));
    logo.Add<Sprite>(Place::Centre({560, 560}), "glow", Theme::Rose.WithAlpha(0.35f));
    logo.Add<Sprite>(Place::Fill(), "logo");
    auto& stars = body.Add<RateStars>(Place::Top({0, RateStars::Height}, {0, StarsTop}));
    auto& starLabel =
        body.Add<Label>(Place::TopBand(64, PanelTop - 72), "", Theme::Heading.Colored(Theme::Amber));

    const Place panel = Place::Inset(0, PanelTop, 0, 0);
    auto& ratePanel = body.Add(panel);
    ratePanel.Add<Label>(Place::TopBand(110), Text::Key("rate_invitation"), Explanation.Top());
    auto& rate = AddAction(ratePanel, "rate", "rate_button");

    auto& feedbackPanel = body.AddInactive(panel);
    feedbackPanel.Add<Label>(Place::TopBand(80), Text::Key("rate_what_is_wrong"), Explanation);
    auto& list = feedbackPanel.Add<Table>(Place::TopBand(0, 90), Axis::Vertical);
    using Option = RatingOptionFeedbackItem;
    std::vector<Option*> options;
    for (const char* key : Complaints)
        options.push_back(&list.Add<Option>(Place::TopBand(OptionHeight), key, Option::Kind::Words));
    options.push_back(&list.Add<Option>(Place::TopBand(OptionHeight), "rate_other", Option::Kind::Field));
    auto& send = AddAction(feedbackPanel, "send", "rate_send", "send");
    // Nothing is ticked yet; the controller shows the button once an option is.
    send.SetActive(false);

    auto& thankyou = body.AddInactive(Place::Fill());
    thankyou.touchable = true;
    auto& thanks = thankyou.Add(panel);
    thanks.Add<Medallion>(Place::Centre({PictureSize, PictureSize}, {0, -120}), "favorite");
    thanks.Add<Label>(Place::MiddleBand(180, 130), Text::Key("rate_thanks"), Theme::Heading.Wrapped());

    return {frame, stars, starLabel, ratePanel, rate, feedbackPanel, options, send, thankyou};
}

void RatingPopUpLayout::ShowFeedbackPanel() const {
    // Each change to another low star comes here, so a repeated call must not play the growth from
    // `RateHeight` again.
    if (feedbackPanel.IsActiveSelf()) return;
    frame.Animate(Theme::Quick,
                  [&sheet = frame](float t) { sheet.SetBodyHeight(Lerp(RateHeight, FeedbackHeight, t)); });
    Motion::FadeOver(ratePanel, feedbackPanel);
}

void RatingPopUpLayout::ShowThanks() const {
    Motion::FadeOver(feedbackPanel, thankyou);
}

RatePopupNewLayout RatePopupNewLayout::Build(Node& root) {
    constexpr float WordsTop = PictureSize + 40;
    // 260 for the picture and its gap, 130 for the words, 144 for the stars and a gap of 50 make
    // 584, plus the button. Both panels fill this height.
    constexpr float BodyHeight = WordsTop + 130 + RateStars::Height + 50 + Theme::ButtonHeight;
    Node& body = root.Add<PopupFrame>(Place::Fill(), Text::Key("rate_title"), BodyHeight).body;
    const Place picture = Place::Top({PictureSize, PictureSize}, {0, 10});

    auto& ratePanel = body.Add(Place::Fill());
    ratePanel.Add<Medallion>(picture, "favorite");
    ratePanel.Add<Label>(Place::TopBand(120, WordsTop), Text::Key("rate_favorites"), Theme::Body.Wrapped());
    auto& stars = ratePanel.Add<RateStars>(Place::Top({0, RateStars::Height}, {0, WordsTop + 130}));
    auto& submit = AddAction(ratePanel, "submit", "rate_send");
    submit.SetActive(false);

    auto& feedbackPanel = body.AddInactive(Place::Fill());
    // Keeps taps from reaching the stars and the submit button, which lie in the panel underneath.
    feedbackPanel.touchable = true;
    feedbackPanel.Add<Medallion>(picture, "star", Theme::Accents[2]);
    feedbackPanel.Add<Label>(Place::TopBand(280, WordsTop), Text::Key("344"), Theme::Heading.Wrapped());
    auto& store = AddAction(feedbackPanel, "store", "rate_store", "shop");

    return {ratePanel, stars, submit, feedbackPanel, store};
}

}  // namespace Tovrenix::Melodrift
