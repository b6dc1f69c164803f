#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace Tovrenix {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A picture with straight alpha, always held by `std::shared_ptr`. The window copies it to the
/// graphics card when it is first drawn, so finish it before then.
class Image : public std::enable_shared_from_this<Image> {
public:
    explicit Image(PixelSize size);

    /// Reads a PNG or JPEG file's bytes; null when they are neither, or absurdly large.
    static std::shared_ptr<Image> Decode(std::string_view bytes);
    /// A picture that stays a PNG file in memory, for a large one that is only ever drawn: its pixels
    /// can be had only through `Unpacked`. Null when the bytes are no PNG file.
    static std::shared_ptr<const Image> KeepPacked(std::string png);
    /// This picture, or for a packed one a decoded copy, which is null when the file is damaged.
    std::shared_ptr<const Image> Unpacked() const;
    /// Empty on failure.
    std::string EncodePng(bool withAlpha = true) const;

    PixelSize Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }
    /// Never the same for two pictures of one run.
    std::uint64_t Id() const { return id; }

    std::shared_ptr<Image> Halved() const;
    /// Gives clear pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedEdges();

private:
    PixelSize size;
    std::vector<Pixel> pixels;
    std::string packed;
    std::uint64_t id;
};

}  // namespace Tovrenix
