#pragma once

#include "engine/draw/Sprite.h"

namespace Tovrenix::Melodrift {

/// A progress bar of pictures that appear one by one from the left.
class LoadingImagesBar : public Node {
public:
    LoadingImagesBar(std::string_view artName, int count, Fill tint = {}) {
        const float share = 1.f / count;
        for (int i = 0; i < count; ++i)
            AddInactive<Sprite>({.anchor = {i * share, 0}, .stretch = {share, 1}}, artName, tint);
    }

    /// From 0 to 1.
    void SetProgress(float progress) {
        const auto shown = static_cast<std::size_t>(Clamp01(progress) * Children().size());
        for (std::size_t i = 0; i < Children().size(); ++i) Children()[i]->SetActive(i < shown);
    }
};

}  // namespace Tovrenix::Melodrift
