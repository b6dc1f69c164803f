#pragma once

#include <string>

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// Six levels of graphics quality for testers, each a limit on the resolution. The choice holds for this
/// run, or until the player switches HD graphics.
class QualitySettings : public Singleton<QualitySettings> {
public:
    /// Clamped to 0 (Fastest) to 5 (Fantastic).
    void SetQualityLevel(int value);
    /// "Good (3)"
    std::string Describe() const;

private:
    /// What the game starts with.
    int level = 3;
};

}  // namespace Tovrenix::Melodrift
