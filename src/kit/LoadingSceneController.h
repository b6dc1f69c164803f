#pragma once

#include "core/scenes/SSController.h"
#include "kit/Card.h"
#include "kit/Spinner.h"

namespace Tovrenix::Melodrift {

/// The scene that becomes the loading overlay.
class LoadingSceneController : public SSController {
public:
    LoadingSceneController() {
        Add<Card>(Place::Centre({300, 260}), Theme::Sheet).Add<Spinner>(Place::Centre(Spinner::DefaultSize));
    }
};

}  // namespace Tovrenix::Melodrift
