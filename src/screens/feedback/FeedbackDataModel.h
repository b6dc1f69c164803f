#pragma once

#include "engine/text/Text.h"

namespace Tovrenix::Melodrift {

/// What the feedback form is opened with.
struct FeedbackDataModel {
    Text title;
    Text subtitle;
    Text buttonLabel;
    /// The backend class that the message is stored in: "UserFeedback" or "SongRequest".
    std::string type;
};

}  // namespace Tovrenix::Melodrift
