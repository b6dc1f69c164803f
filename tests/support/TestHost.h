#pragma once

#include "engine/Host.h"

namespace Tovrenix {
class Window;
}

namespace Tovrenix::Melodrift {

/// A machine whose clocks move only when told, and whose chance is seeded.
class TestHost : public Host {
public:
    /// The one unseen window of this process, made when something is first drawn.
    static Window& OffscreenWindow();

    /// Moves real time and the calendar on together.
    void Pass(double seconds) { realTime += seconds; }
    /// Sets the calendar alone, as a player who changes the device's clock does.
    void SetUtc(DateTime utc) { calendarAtStart = utc.AddSeconds(-realTime); }

    double RealTime() const override { return realTime; }
    DateTime UtcNow() const override { return calendarAtStart.AddSeconds(realTime); }
    int UtcOffset(DateTime) const override { return utcOffset; }
    std::uint64_t RandomSeed() override { return seed++; }
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::shared_ptr<Image> Rasterize(const DrawList& frame) override;

    /// Not 0, so that code which mixes local time and UTC fails a test.
    int utcOffset = 2 * 3600;
    std::uint64_t seed = 1;
    std::string clipboard;

private:
    double realTime = 0;
    DateTime calendarAtStart = DateTime::From({2025, 3, 14, 10, 0, 0});
};

}  // namespace Tovrenix::Melodrift
