#pragma once

#include "devtools/gui/GuiSurface.h"
#include "engine/base/Color.h"

namespace Tovrenix::Melodrift {

/// A small window with the frame rate, averaged over `frequency` seconds.
class HUDFPS : public GuiSurface {
public:
    HUDFPS();

    /// Green from 30 up, yellow at 10 or less, and red between.
    static Color ColorOf(float framesPerSecond);

    bool render = false;
    Rect startRect{{80, 40}, {75, 50}};
    bool updateColor = false;
    bool allowDrag = false;
    float frequency = 0.5f;
    int nbDecimal = 1;

protected:
    bool IsOpen() const override { return render; }
    void OnStart() override { StartRoutine(Measure()); }
    void OnUpdate() override;
    void OnGUI() override;

private:
    Routine Measure();

    float accum = 0;
    int frames = 0;
    Color color;
    std::string sFPS;
};

}  // namespace Tovrenix::Melodrift
