/*
 * Holds the banner in two states. It is built with a spinner and hidden buttons, and Show switches
 * it once to the code and the buttons, so nobody can copy or share before there is a code.
 */
#include "online/lobby/RoomCodeLine.h"

#include "kit/IconButton.h"
#include "kit/Spinner.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

RoomCodeLine::RoomCodeLine()
    : showCode(
          AddInactive<IconButton>(Place::Right(Theme::RoundButton, {146, 0}), "showCode", "content_copy")),
      share(AddInactive<IconButton>(Place::Right(Theme::RoundButton, {18, 0}), "share", "share",
                                    Theme::Violet)),
      waitingIndicator(Add<Spinner>(Place::Centre(Spinner::DefaultSize * 0.75f))),
      roomCode(Add<Label>(Place::Inset(56, 0, 290, 0), "", Theme::Title.Left().Plain())) {}

void RoomCodeLine::Show(const std::string& code) {
    // Nothing turns the spinner on again, so the code stays readable while the lobby rejoins;
    // calling Show again just replaces the text.
    waitingIndicator.SetActive(false);
    roomCode.SetText(Text::Key("324").With(code));
    showCode.SetActive(true);
    share.SetActive(true);
}

}  // namespace Tovrenix::Melodrift
