#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace Tovrenix::Melodrift {

/// Connects one ad network to `AdHelper`.
class AdsProvider : public Owner {
public:
    virtual ~AdsProvider() = default;

    /// As the configuration's `adsProviders` spells it.
    virtual std::string Name() const = 0;
    /// Raises `OnInitialized` exactly once, whether the network started or not.
    virtual void Initialize() = 0;
    virtual void OnApplicationPaused(bool isPaused) = 0;
    /// Shows a video now, or raises `OnRewardVideoFailed`.
    virtual void ShowRewardVideo() = 0;
    /// Whether it serves rewarded videos at all.
    virtual bool IsRewardVideoReady() const = 0;
    /// Whether one can be shown now.
    virtual bool IsRewardVideoAvailable() const = 0;

    Signal<> OnInitialized;
    Signal<> OnRewardVideoFailed;
    Signal<> OnRewardVideoWatched;
    Signal<> OnRewardVideoClosed;
};

}  // namespace Tovrenix::Melodrift
