#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"

namespace Tovrenix {

class DrawList;
class Image;

/// What an application takes from the machine. The desktop host reads the real thing; the test host
/// steps a manual clock.
class Host {
public:
    virtual ~Host() = default;

    /// Seconds from any fixed moment. Never goes back, and runs on while the game is paused.
    virtual double RealTime() const = 0;
    /// The calendar, which the player can set forward or back.
    virtual DateTime UtcNow() const = 0;
    /// Seconds that the local clock is ahead of UTC at the given moment.
    virtual int UtcOffset(DateTime utc) const = 0;
    /// Seeds the application's generator.
    virtual std::uint64_t RandomSeed() = 0;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    /// Draws a frame into a picture; null when it cannot.
    virtual std::shared_ptr<Image> Rasterize(const DrawList& frame) = 0;
};

}  // namespace Tovrenix
