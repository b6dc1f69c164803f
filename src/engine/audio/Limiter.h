#pragma once

#include <span>

namespace Tovrenix {

/// Turns loud passages down so that nothing clips. It looks ahead inside each buffer only, and so adds
/// no delay.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    explicit Limiter(int sampleRate);

    /// `scratch` is as long as `mix` and is overwritten.
    void Apply(std::span<float> mix, std::span<float> scratch);

private:
    /// The most that the gain falls and rises in a frame.
    float attackStep, releaseStep;
    float gain = 1;
};

}  // namespace Tovrenix
