#pragma once

#include "core/SingletonMono.h"
#include "engine/scene/Camera.h"
#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

/// A short notice above everything, which takes no touches and goes by itself.
class Toast : public SingletonMono<Toast, Camera> {
public:
    Toast();

    /// Replaces the notice that is showing.
    static void Show(Text text, float seconds = 2.5f);

protected:
    void OnLayout() override;

private:
    Routine Linger(float seconds);

    Node& bubble;
    Label& label;
    RoutineHandle lingering;
};

}  // namespace Tovrenix::Melodrift
