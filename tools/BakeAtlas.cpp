// bake_atlas PICTURE_FOLDER OUTPUT_FOLDER NAME...: packs NAME.png and its smaller copies into
// atlas.png, and lists where they lie in atlas.txt.

#include <algorithm>
#include <map>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/draw/Atlas.h"
#include "engine/draw/Image.h"

using namespace Tovrenix;

namespace {

// With padding on both sides, the widest picture that fits has 2046 pixels.
constexpr int AtlasWidth = 2048;
/// Each picture's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int Padding = 1;

// A picture at one size, and where its own top left pixel lies in the atlas, inside the padding.
struct Piece {
    std::shared_ptr<Image> image;
    int x = 0;
    int y = 0;
};

/// Fills shelves from the tallest piece down, and returns the height used.
int Pack(std::vector<Piece*> pieces) {
    // The first piece of a shelf is its tallest, so the later ones cannot stick out below it. The
    // stable sort keeps equal heights in the order given.
    std::ranges::stable_sort(pieces, std::greater(),
                             [](const Piece* piece) { return piece->image->Size().height; });
    // The height starts at 1, so that an atlas without pictures still has a row of pixels.
    int x = 0, shelfTop = 0, bottom = 1;
    for (Piece* piece : pieces) {
        const PixelSize size = piece->image->Size();
        // At x = 2000 a piece 60 wide would end at 2062, past 2048, so it opens a new shelf below
        // everything placed so far.
        if (x + size.width + 2 * Padding > AtlasWidth) {
            x = 0;
            shelfTop = bottom;
        }
        piece->x = x + Padding;
        piece->y = shelfTop + Padding;
        x += size.width + 2 * Padding;
        bottom = std::max(bottom, shelfTop + size.height + 2 * Padding);
    }
    return bottom;
}

void Paste(const Piece& piece, Image& atlas) {
    piece.image->BleedEdges();
    const PixelSize size = piece.image->Size();
    // Runs one pixel past each side, where clamping reads the nearest edge pixel: x = -1 takes
    // column 0.
    for (int y = -Padding; y < size.height + Padding; ++y)
        for (int x = -Padding; x < size.width + Padding; ++x)
            atlas.At(piece.x + x, piece.y + y) =
                piece.image->At(std::clamp(x, 0, size.width - 1), std::clamp(y, 0, size.height - 1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    // Map nodes stay where they are as more names are added, which keeps the pointers in `pieces`
    // valid. The map also puts the index in order of name.
    std::map<std::string, std::array<Piece, Art::Levels>> pictures;
    std::vector<Piece*> pieces;
    for (int i = 3; i < argc; ++i) {
        auto image = Image::Decode(Files::Read(fmt::format("{}/{}.png", argv[1], argv[i])).value_or(""));
        if (!image || image->Size().width + 2 * Padding > AtlasWidth) {
            Log::Error("art/{}.svg is unreadable or wider than the atlas", argv[i]);
            return 1;
        }
        for (Piece& level : pictures[argv[i]]) {
            // Each level takes the current image and leaves a halved copy for the next.
            level.image = std::exchange(image, image->Halved());
            pieces.push_back(&level);
        }
    }

    // Pack sets the positions that Paste and the index read, so it has to run before the loop.
    Image atlas({AtlasWidth, Pack(pieces)});
    std::string index;
    for (const auto& [name, levels] : pictures) {
        index += name;
        for (const Piece& level : levels) {
            Paste(level, atlas);
            const PixelSize size = level.image->Size();
            index += fmt::format(" {} {} {} {}", level.x, level.y, size.width, size.height);
        }
        index += '\n';
    }
    const std::string folder = argv[2];
    // The index is written only after the picture has been, and a failure of either gives exit
    // code 1.
    const bool written = Files::WriteAtomically(folder + "/atlas.png", atlas.EncodePng()) &&
                         Files::WriteAtomically(folder + "/atlas.txt", index);
    return written ? 0 : 1;
}
