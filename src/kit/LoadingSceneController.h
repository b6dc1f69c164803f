#pragma once

#include "core/scenes/SSController.h"
#include "engine/draw/Sprite.h"
#include "kit/Spinner.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// The scene that becomes the loading overlay: a lit disc, as a song's loading shows.
class LoadingSceneController : public SSController {
public:
    LoadingSceneController() {
        Add<Sprite>(Place::Centre({620, 620}), "glow", Theme::Violet.WithAlpha(0.45f));
        Add<Panel>(Place::Centre({280, 280}), Theme::Sheet, Panel::Round)
            .Add<Spinner>(Place::Centre(Spinner::DefaultSize));
    }
};

}  // namespace Tovrenix::Melodrift
