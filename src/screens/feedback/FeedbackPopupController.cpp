/*
 * Runs the feedback form from opening to sending. The payload given to `OnSet` supplies the texts
 * and the backend class; a tap on submit then checks both fields, hands their values to
 * `FeedbackStore` and starts a routine that closes the popup. The typed email lives in a
 * singleton, so the next form opens with it already filled in.
 */
#include "screens/feedback/FeedbackPopupController.h"

#include "core/Singleton.h"
#include "engine/base/Strings.h"
#include "kit/dialogs/Payload.h"
#include "screens/feedback/FeedbackStore.h"

namespace Tovrenix::Melodrift {
namespace {

// Characters
constexpr std::size_t ShortestMessage = 8;
constexpr std::size_t ShortestEmail = 4;
// Seconds
constexpr float WaitBeforeDone = 1;
constexpr float WaitBeforeClose = 0.25f;

/// Outlasts the popup.
struct FeedbackMemory : Singleton<FeedbackMemory> {
    std::string email;
};

// Four characters with an at sign and a dot are enough: "a@b." passes, "a@b" does not.
bool LooksLikeEmail(const std::string& text) {
    return Strings::CountCharacters(text) >= ShortestEmail && text.find('@') != std::string::npos &&
           text.find('.') != std::string::npos;
}

}  // namespace

FeedbackPopupController::FeedbackPopupController() {
    layout.btnSubmit.onClick.Connect(this, &FeedbackPopupController::OnSubmitButtonClicked);
    layout.txtEmail.input.SetValue(FeedbackMemory::Instance().email);
    layout.txtEmail.input.onChange.Connect(
        *this, [](const std::string& text) { FeedbackMemory::Instance().email = text; });
}

void FeedbackPopupController::OnSet(const std::any& data) {
    // A failed `TakePayload` leaves the button disabled, since saving needs `model.type`.
    layout.btnSubmit.SetEnabled(TakePayload(data, model, name));
    layout.title.SetText(model.title);
    layout.subTitle.SetText(model.subtitle);
    layout.btnSubmit.SetCaption(model.buttonLabel);
}

void FeedbackPopupController::OnSubmitButtonClicked() {
    if (IsDismissed() || !ValidationMessage()) return;
    FeedbackStore::SaveMessage(model.type, layout.txtMessage.input.Value(), layout.txtEmail.input.Value());
    StartRoutine(CloseAfterSubmit());
}

bool FeedbackPopupController::ValidationMessage() {
    // Both checks run before either complaint, so one tap marks both fields when both are wrong.
    const bool goodMessage = Strings::CountCharacters(layout.txtMessage.input.Value()) >= ShortestMessage;
    const bool goodEmail = LooksLikeEmail(layout.txtEmail.input.Value());
    if (!goodMessage) layout.txtMessage.Complain(Text::Key("pu_requestsong_megss"));
    if (!goodEmail) layout.txtEmail.Complain(Text::Key("pu_requestsong_email_megss"));
    return goodMessage && goodEmail;
}

Routine FeedbackPopupController::CloseAfterSubmit() {
    // Disabled first, or further taps in the 1.25 seconds before `Dismiss` would save the message
    // again. The done caption follows from the timer alone, not from a backend reply.
    layout.btnSubmit.SetEnabled(false);
    layout.btnSubmit.SetCaption(Text::Key("pu_requestsong_btn_submit"));
    co_await Seconds(WaitBeforeDone);
    layout.btnSubmit.SetCaption(Text::Key("pu_requestsong_btn_done"));
    layout.btnSubmit.SetIcon("check");
    co_await Seconds(WaitBeforeClose);
    Dismiss();
}

}  // namespace Tovrenix::Melodrift
