#pragma once

#include "kit/PillButton.h"
#include "kit/TextField.h"

namespace Tovrenix::Melodrift {

/// The parts of the feedback form that its controller works with.
struct FeedbackLayout {
    struct Field {
        TextField& input;
        /// Under the field: a hint cannot be seen once something is typed.
        Label& complaint;

        void Complain(const Text& text) const;
    };

    Label& title;
    Label& subTitle;
    Field txtMessage;
    Field txtEmail;
    PillButton& btnSubmit;

    static FeedbackLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
