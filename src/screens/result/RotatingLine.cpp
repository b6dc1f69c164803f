/*
 * Cycles through a list of messages, one every three seconds, by fading out, swapping the text and
 * fading in. A single message stays put.
 */
#include "screens/result/RotatingLine.h"

#include "engine/Application.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

void RotatingLine::SetMessages(std::vector<Text> texts) {
    messages = std::move(texts);
    choice = messages.size() > 1 ? 1 : 0;
    secondsLeft = Duration;
    SetText(messages.empty() ? "" : messages[choice]);
    FadeTo(1, Theme::Quick);
}

void RotatingLine::OnUpdate() {
    secondsLeft -= App().clock.DeltaTime();
    if (secondsLeft < 0 && messages.size() > 1) ShowNext();
}

void RotatingLine::ShowNext() {
    secondsLeft = Duration;
    choice = (choice + 1) % messages.size();
    // The text changes only once the line has faded out, so the swap is not seen.
    FadeTo(0, Theme::Quick).OnComplete([this] {
        SetText(messages[choice]);
        FadeTo(1, Theme::Smooth);
    });
}

}  // namespace Tovrenix::Melodrift
