#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

enum class AnimType { NO_ANIM = 0, SHOW = 1, SHOW_BACK = 2, HIDE = 3, HIDE_BACK = 4 };

struct AnimationClip {
    /// Seconds of real time.
    float length = 0;
    /// Poses the node for a share of the length, from 0 to 1.
    std::function<void(Node& node, float t)> sample;
};

/// Holds a scene's content and plays its show and hide animations. The screen manager takes the first
/// one under the root, calls `Reset` a frame before `Play`, and waits for `Time`.
class SSMotion : public Node {
public:
    virtual void Reset(AnimType /*animType*/) {}
    virtual void Play(AnimType /*animType*/) {}
    virtual float Time(AnimType /*animType*/) const { return 0; }
};

/// A motion made of clips, in real time. A missing or empty clip takes no time and plays nothing.
class SSAnimation : public SSMotion {
public:
    void SetClip(AnimType animType, AnimationClip clip);

    void Reset(AnimType animType) override;
    void Play(AnimType animType) override;
    float Time(AnimType animType) const override;

protected:
    void OnStart() override;

private:
    std::map<AnimType, AnimationClip> clips;
    Tween playing;
};

/// The motion of a screen, whose open and close wait for its clips.
using TransactionAnimationScene = SSAnimation;

/// The motion of a popup, which can be used while its show clip still plays.
class PopupMotion : public SSAnimation {
public:
    float Time(AnimType animType) const override {
        return animType == AnimType::HIDE ? SSAnimation::Time(animType) : 0;
    }
};

}  // namespace Tovrenix::Melodrift
