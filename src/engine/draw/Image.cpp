/*
 * Decodes, holds, shrinks and encodes pictures as RGBA pixels. An Image either owns its pixels or,
 * when made by KeepPacked, only the PNG bytes and the size read from their header; Unpacked hides
 * the difference by decoding on demand. Sizes are checked before decoding where the header can be
 * read, and again afterwards. SDL surfaces and streams are temporary, and their handles free them
 * on every return.
 */
#include "engine/draw/Image.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>

#include <SDL_image.h>

#include "engine/base/CHandle.h"

namespace Tovrenix {
namespace {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

constexpr int MaxSide = 8192;
// Atomic, so pictures made on different threads still get different numbers.
std::atomic<std::uint64_t> nextId = 1;

std::optional<PixelSize> DeclaredPngSize(std::string_view bytes) {
    // The signature and the first chunk's length and name come before the two big-endian sides.
    constexpr std::size_t WidthAt = 16, HeightAt = 20;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < HeightAt + 4) return std::nullopt;
    // Bytes 0, 0, 4, 0 give 1024. The cap keeps a huge value from turning negative as an int, and
    // is one above the limit so that it still fails the check in Decode.
    const auto side = [&](std::size_t at) {
        std::uint32_t pixels = 0;
        for (const unsigned char byte : bytes.substr(at, 4)) pixels = pixels << 8 | byte;
        return static_cast<int>(std::min<std::uint32_t>(pixels, MaxSide + 1));
    };
    return PixelSize{side(WidthAt), side(HeightAt)};
}

}  // namespace

Image::Image(PixelSize size) : size(size), pixels(size.width * size.height), id(nextId++) {}

std::shared_ptr<Image> Image::Decode(std::string_view bytes) {
    // A small file can declare a picture that would fill the memory.
    const PixelSize declared = DeclaredPngSize(bytes).value_or(PixelSize{});
    // A JPEG declares nothing here and counts as 0 by 0, so its size is first checked after
    // decoding.
    if (bytes.empty() || std::max(declared.width, declared.height) > MaxSide) return nullptr;
    // The stream reads the caller's bytes in place, so they must stay alive until decoding ends.
    const CHandle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), bytes.size()));
    // Pictures come from the network too, so only these two decoders ever see them.
    const Surface decoded(IMG_isPNG(stream.get())   ? IMG_LoadPNG_RW(stream.get())
                          : IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get())
                                                    : nullptr);
    if (!decoded || std::max(decoded->w, decoded->h) > MaxSide) return nullptr;
    // The atlas is large and RGBA already, and a needless copy of it delays start-up.
    const bool isRgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32;
    const Surface converted(isRgba ? nullptr
                                   : SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* rgba = isRgba ? decoded.get() : converted.get();
    if (!rgba) return nullptr;

    auto image = std::make_shared<Image>(PixelSize{rgba->w, rgba->h});
    // Copied row by row, because a surface may pad its rows beyond four bytes a pixel.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image->At(0, y), static_cast<const Pixel*>(rgba->pixels) + y * rgba->pitch / 4,
                    rgba->w * 4);
    return image;
}

std::shared_ptr<const Image> Image::KeepPacked(std::string png) {
    const std::optional<PixelSize> size = DeclaredPngSize(png);
    if (!size) return nullptr;
    // Built at zero size so that no pixels are allocated, then given its real size. At must
    // therefore not be used on it.
    auto image = std::make_shared<Image>(PixelSize{});
    image->size = *size;
    image->packed = std::move(png);
    return image;
}

// Each call on a packed picture decodes again and gives a new Image with its own number, so keep
// the result.
std::shared_ptr<const Image> Image::Unpacked() const {
    return packed.empty() ? shared_from_this() : Decode(packed);
}

std::string Image::EncodePng(bool withAlpha) const {
    // The surface borrows the pixels without copying them. The cast only satisfies SDL's
    // signature, as they are merely read.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.width,
                                                          size.height, 32, size.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!view) return {};
    const Surface surface(
        SDL_ConvertSurfaceFormat(view.get(), withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
    // Room for a picture that does not compress at all.
    std::string bytes(pixels.size() * 5 + 4096, '\0');
    const CHandle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), bytes.size()));
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    // The stream's position is the number of bytes written; the spare room after it is cut off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

std::shared_ptr<Image> Image::Halved() const {
    // Odd sides round up, so 5 becomes 3, and the last column or row is then sampled twice.
    auto half = std::make_shared<Image>(PixelSize{(size.width + 1) / 2, (size.height + 1) / 2});
    for (int y = 0; y < half->size.height; ++y) {
        for (int x = 0; x < half->size.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel& pixel = At(std::min(2 * x + corner % 2, size.width - 1),
                                        std::min(2 * y + corner / 2, size.height - 1));
                // Colours are weighted by alpha, so clear pixels do not darken the result. One
                // opaque red pixel among three clear ones gives full red with alpha 255 / 4 = 63.
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                a += pixel.a;
            }
            // Leaves the pixel clear, and avoids dividing by zero.
            if (a == 0) continue;
            half->At(x, y) = {std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a),
                              std::uint8_t(a / 4)};
        }
    }
    return half;
}

// Alpha stays zero, so a pixel coloured here never counts as visible later in the scan, and the
// colour spreads by one pixel only.
void Image::BleedEdges() {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Pixel visible = At(x, y);
            if (visible.a == 0) continue;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, size.height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, size.width - 1); ++nearX)
                    if (Pixel& near = At(nearX, nearY); near.a == 0)
                        near = {visible.r, visible.g, visible.b, 0};
        }
    }
}

}  // namespace Tovrenix
