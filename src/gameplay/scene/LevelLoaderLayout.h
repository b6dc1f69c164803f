#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"

namespace Tovrenix::Melodrift {

/// The parts of the loading view that the loader works with.
struct LevelLoaderLayout {
    Label& songTitle;
    Node& busyPicture;
    Node& errorPicture;
    Label& messageText;
    ProgressBar& progressBar;
    Label& progressText;
    Button& retryButton;
    Button& backButton;

    static LevelLoaderLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
