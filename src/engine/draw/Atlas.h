#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace Tovrenix {

class Image;

/// One picture of the atlas, at full, half and quarter size.
struct Art {
    static constexpr int Levels = 3;

    const Image* image = nullptr;
    /// In atlas pixels.
    std::array<Rect, Levels> regions;

    Vec2 Size() const { return regions[0].size; }
    /// The smallest copy that still looks sharp when drawn so many pixels wide.
    const Rect& RegionFor(float pixelWidth) const;
};

/// The baked pictures of assets/art, by their path there without the ending.
class Atlas {
public:
    Atlas();
    static Atlas& Instance();

    /// Null when there is no such picture.
    const Art* Find(std::string_view name) const;
    /// Logs an unknown name, and answers with a picture that draws nothing.
    const Art& Get(std::string_view name) const;

private:
    std::shared_ptr<const Image> image;
    std::map<std::string, Art, std::less<>> pictures;
    Art missing;
};

}  // namespace Tovrenix
