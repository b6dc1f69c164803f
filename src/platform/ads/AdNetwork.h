#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace Tovrenix {

/// An ad network's kit for rewarded video. Its operations may throw; its events come on the main thread.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Starts the kit, which then loads a video and reports rewards to the game itself.
    virtual void Init(const std::string& appKey, const std::string& userId) = 0;
    virtual std::string AdvertiserId() const = 0;
    /// Whether a video is loaded and can be shown now.
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// Ends in `onClosed` or `onShowFailed`.
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Signal<bool> onAvailabilityChanged;
    Signal<> onOpened;
    Signal<> onStarted;
    Signal<> onEnded;
    /// The placement's amount and name; before `onClosed`.
    Signal<int, const std::string&> onRewarded;
    Signal<> onClosed;
    /// A code and a description.
    Signal<int, const std::string&> onShowFailed;
};

}  // namespace Tovrenix
