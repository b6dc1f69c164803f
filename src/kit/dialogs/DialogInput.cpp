/*
 * Joins the common dialog layout to a text field, where submitting the text does the same as
 * pressing yes.
 */
#include "kit/dialogs/DialogInput.h"

#include "kit/TextField.h"
#include "kit/dialogs/Payload.h"

namespace Tovrenix::Melodrift {

DialogInput::DialogInput()
    : input(ui.extra.Add<TextField>(Place::TopBand(Theme::ButtonHeight), "input",
                                    Text::Key("dialog_input_hint"))) {
    ui.message.place.size.y = 140;
    ui.extra.SetActive(true);
    ui.yes.onClick.Connect(this, &DialogInput::OnYesClick);
    ui.no.onClick.Connect(this, &DialogInput::OnNoClick);
    input.onSubmit.Connect(*this, [this](const std::string&) { OnYesClick(); });
}

void DialogInput::OnSet(const std::any& data) {
    // If the payload is not taken, texts and field stay as they were.
    if (!TakePayload(data, mess, name)) return;
    ui.message.SetText(mess.message);
    ui.ShowButtons(mess.messageYes, mess.messageNo);
    // Clears what was typed before, so each opening starts empty.
    input.SetValue("");
}

}  // namespace Tovrenix::Melodrift
