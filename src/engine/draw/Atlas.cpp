/*
 * Loads one large picture and a text index of named regions in it, and finds those regions by
 * name. The Art entries hold a plain pointer to the picture that the Atlas owns, so they must not
 * outlive it.
 */
#include "engine/draw/Atlas.h"

#include <sstream>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"

namespace Tovrenix {

// Steps down while the next smaller copy is still at least as wide as asked. With copies 200, 100
// and 50 wide, 80 gives the 100 one; above 200 the full copy is stretched.
const Rect& Art::RegionFor(float pixelWidth) const {
    int level = 0;
    while (level + 1 < Levels && regions[level + 1].size.x >= pixelWidth) ++level;
    return regions[level];
}

Atlas::Atlas() : image(Image::KeepPacked(App().LoadResource("atlas.png").value_or(""))) {
    if (!image) Log::Error("The picture atlas is missing from {}", App().resourceFolder);
    // One line a picture: its name, then x, y, width and height of each level.
    std::istringstream index(App().LoadResource("atlas.txt").value_or(""));
    for (std::string name; index >> name;) {
        Art& art = pictures[name];
        art.image = image.get();
        for (Rect& region : art.regions)
            index >> region.origin.x >> region.origin.y >> region.size.x >> region.size.y;
    }
}

Atlas& Atlas::Instance() {
    return App().services.Get<Atlas>();
}

const Art* Atlas::Find(std::string_view name) const {
    const auto found = pictures.find(name);
    return found == pictures.end() ? nullptr : &found->second;
}

const Art& Atlas::Get(std::string_view name) const {
    if (const Art* art = Find(name)) return *art;
    Log::Error("No picture named {}", name);
    return missing;
}

}  // namespace Tovrenix
