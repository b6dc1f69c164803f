/*
 * Refers to the parts of the popup that change after it is built. The nodes live under root, so
 * the references are valid only as long as they do.
 */
#pragma once

#include "engine/widgets/ProgressBar.h"
#include "kit/PillButton.h"

namespace Tovrenix::Melodrift {

struct UserInfoLayout {
    Sprite& avatar;
    Node& winMedal;
    Node& loseMedal;
    Label& lblUserName;
    Label& lblLevel;
    Label& lblExp;
    ProgressBar& progressBar;
    Label& lblStar;
    Label& lblCrown;
    Label& winsText;
    Label& facebookInstruction;
    Label& battleInstruction;
    PillButton& login;
    PillButton& battle;

    static UserInfoLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
