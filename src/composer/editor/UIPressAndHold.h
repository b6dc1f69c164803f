#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// A box that tells a short tap from a hold.
class UIPressAndHold : public Node {
public:
    /// Seconds of real time
    static constexpr double intervalAction = 1;

    explicit UIPressAndHold(std::string controlName);

    bool IsPressing() const { return finger >= 0; }
    /// How near the next hold event is, from 0 to 1.
    float HoldProgress() const;

    void OnPress(const Touch& touch) override;
    void OnRelease(const Touch& touch, bool inside) override;

    /// Once per interval while the press lasts.
    Signal<> onPressAndHold;
    /// A click that had no hold event.
    Signal<> onShortPress;

protected:
    void OnUpdate() override;
    void OnDisable() override { finger = -1; }

private:
    int finger = -1;
    /// When the press began or the last hold event came.
    double firstTapTime = 0;
    bool haveLongPress = false;
};

}  // namespace Tovrenix::Melodrift
