#pragma once

#include <vector>

#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

/// A line of text that fades from one message to the next.
class RotatingLine : public Label {
public:
    /// Seconds that each message stays.
    static constexpr float Duration = 3;

    explicit RotatingLine(const TextStyle& style) : Label("", style) {}
    /// Of several messages the second comes first.
    void SetMessages(std::vector<Text> texts);

protected:
    void OnUpdate() override;

private:
    void ShowNext();

    std::vector<Text> messages;
    std::size_t choice = 0;
    float secondsLeft = Duration;
};

}  // namespace Tovrenix::Melodrift
