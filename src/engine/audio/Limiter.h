#pragma once

#include <span>

namespace Tovrenix {

/// Turns loud passages down so that nothing clips. It looks ahead inside each buffer only, and so adds
/// no delay.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    explicit Limiter(int sampleRate);

    void Apply(std::span<float> mix);

private:
    /// The most that the gain rises in a frame.
    float releaseStep;
    float gain = 1;
};

}  // namespace Tovrenix
