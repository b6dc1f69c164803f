/*
 * Builds the feedback form as a column of introduction, message, email and submit button, and
 * returns the parts its user works with. The title, subtitle and button label start empty.
 */
#include "screens/feedback/FeedbackLayout.h"

#include "kit/Kit.h"
#include "kit/Medallion.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float IntroHeight = 150;
constexpr float MessageHeight = 380;
constexpr float ComplaintHeight = 60;
// Each field is followed by a line for its complaint. The message starts at 150 + 36 = 186 and
// ends at 566; its complaint fills the space down to 626, where the email field begins.
constexpr float MessageTop = IntroHeight + 36;
constexpr float EmailTop = MessageTop + MessageHeight + ComplaintHeight;
constexpr float BodyHeight = EmailTop + Theme::SmallButtonHeight + ComplaintHeight + 8 + Theme::ButtonHeight;
constexpr std::size_t LongestMessage = 1000;

FeedbackLayout::Field AddField(Node& body, const std::string& name, float top, float height,
                               TextField::Lines lines) {
    auto& input =
        body.Add<TextField>(Place::TopBand(height, top), name, Text::Key("feedback_hint_" + name), lines);
    auto& complaint = body.Add<Label>(Place::TopBand(ComplaintHeight, top + height, 36), "",
                                      Theme::Caption.Colored(Theme::Rose).Left());
    // Any edit clears the complaint. The lambda refers to the label node itself, not to the local
    // name, so it stays usable after this function returns.
    input.onChange.Connect(complaint, [&complaint](const std::string&) { complaint.SetText(""); });
    return {input, complaint};
}

}  // namespace

// With an empty field the red hint carries the text and the label below stays blank, so that it
// does not appear twice. With something typed in, the label shows it.
void FeedbackLayout::Field::Complain(const Text& text) const {
    input.Hint().SetText(text);
    input.Hint().SetColor(Theme::Rose);
    complaint.SetText(input.Value().empty() ? "" : text);
    Motion::Punch(input, 1.03f);
}

FeedbackLayout FeedbackLayout::Build(Node& root) {
    auto& frame = root.Add<PopupFrame>(Place::Fill(), "", BodyHeight);
    Node& body = frame.body;

    auto& intro = body.Add(Place::TopBand(IntroHeight));
    intro.Add<Medallion>(Place::Left({130, 130}), "mail", Theme::Accents[1]);
    auto& subTitle = intro.Add<Label>(Place::Inset(166, 0, 0, 0), "", Theme::Body.Left().Wrapped());

    const Field message = AddField(body, "message", MessageTop, MessageHeight, TextField::Lines::Many);
    // The limit applies to the message alone; the email field is given none here.
    message.input.maxCharacters = LongestMessage;
    const Field email = AddField(body, "email", EmailTop, Theme::SmallButtonHeight, TextField::Lines::One);
    auto& submit = body.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight), "submit",
                                        PillButton::Kind::Primary, "", "send");

    return {frame.title, subTitle, message, email, submit};
}

}  // namespace Tovrenix::Melodrift
