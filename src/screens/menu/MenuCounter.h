#pragma once

#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/Button.h"
#include "kit/RollingCounter.h"

namespace Tovrenix::Melodrift {

/// A pill of the top bar: a picture, a count, and a small symbol that says where a tap leads.
class MenuCounter : public Button {
public:
    static constexpr float Height = 92;

    MenuCounter(std::string controlName, std::string_view artName, std::string iconName);

    int Value() const { return number.Value(); }
    void Set(int count) { number.Set(count); }
    /// Rolls to the count, and sparkles when it has risen.
    void ChangeTo(int count);
    /// Lets a "-1" drop from the pill.
    void PlaySpend();
    /// Once it is switched off, the present pulse still runs to its end.
    void SetWarning(bool on) { warning = on; }
    bool IsPulsing() const { return warning || pulseTime > 0; }
    Vec2 PictureCentre() const { return picture.CanvasBounds().Centre(); }

protected:
    void OnUpdate() override;

private:
    Sprite& picture;
    RollingCounter& number;
    Particles& sparks;
    Label& spent;
    bool warning = false;
    /// Seconds into the present pulse.
    float pulseTime = 0;
};

}  // namespace Tovrenix::Melodrift
