#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// The parts of the splash screen that its controller works with.
struct SplashScreenLayout {
    Node& logo;
    Node& wordmark;
    Node& loadingContainer;
    Node& loadingAnimation;
    Label& lbMessage;
    Button& retryButton;

    static SplashScreenLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
