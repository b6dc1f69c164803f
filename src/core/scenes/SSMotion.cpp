/*
 * Plays clips as tweens, one at a time. Play goes through Reset, which stops the running tween and
 * poses the new clip's first moment; a type without a clip leaves both as they are.
 */
#include "core/scenes/SSMotion.h"

#include "core/scenes/SSSceneManager.h"

namespace Tovrenix::Melodrift {

void SSAnimation::SetClip(AnimType animType, AnimationClip clip) {
    if (clip.length > 0 && clip.sample)
        clips[animType] = std::move(clip);
    else
        clips.erase(animType);
}

void SSAnimation::Reset(AnimType animType) {
    if (!clips.contains(animType)) return;
    playing.Kill();
    clips.at(animType).sample(*this, 0);
}

void SSAnimation::Play(AnimType animType) {
    if (!clips.contains(animType)) return;
    Reset(animType);
    const AnimationClip& clip = clips.at(animType);
    // The tween keeps its own copy of the sampler, so SetClip may replace the clip while it plays.
    playing = Animate(clip.length, [this, sample = clip.sample](float t) { sample(*this, t); });
    playing.WithEase(Ease::Linear).InRealTime();
}

float SSAnimation::Time(AnimType animType) const {
    return clips.contains(animType) ? clips.at(animType).length : 0;
}

void SSAnimation::OnStart() {
    if (!SSSceneManager::Instance()) Play(AnimType::SHOW);
}

}  // namespace Tovrenix::Melodrift
