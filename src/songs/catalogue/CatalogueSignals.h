#pragma once

#include <string>

#include "core/Helpers.h"
#include "engine/base/Signal.h"

namespace Tovrenix::Melodrift {

/// What `SongManager` has to show the player. The catalogue sees no screen: `app/wiring/` opens the
/// screen or popup that each of these calls for. One per application, from
/// `App().services.Get<CatalogueSignals>()`.
struct CatalogueSignals {
    /// A song starts, with the game's command; empty for none.
    Signal<const std::string&> onPlay;
    /// A trial song may be played once for a video; `onUnlocked` starts it.
    Signal<const NoParamCallback&> onTrialOffered;
    /// A song costs more diamonds than the player has.
    Signal<> onDiamondsShort;
    /// Enough favourites, and no rating yet.
    Signal<> onRatingDue;
};

}  // namespace Tovrenix::Melodrift
