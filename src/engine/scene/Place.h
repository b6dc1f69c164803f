#pragma once

#include "engine/base/Geometry.h"

namespace Tovrenix {

/// Where a node's box lies in its parent's, in layout units. The named forms measure their distances
/// inwards from the edges that they name.
struct Place {
    /// The point of the parent that `position` starts from, in fractions of the parent's size.
    Vec2 anchor;
    /// The point of the node that `position` leads to, in fractions of its own size.
    Vec2 pivot;
    Vec2 position;
    Vec2 size;
    /// The share of the parent's size that is added to `size`.
    Vec2 stretch;

    constexpr Rect Resolve(Vec2 parentSize) const {
        const Vec2 extent = parentSize * stretch + size;
        return {parentSize * anchor + position - extent * pivot, extent};
    }

    static constexpr Place TopLeft(Vec2 size, Vec2 in = {}) { return {{0, 0}, {0, 0}, in, size}; }
    static constexpr Place Top(Vec2 size, Vec2 in = {}) { return {{.5f, 0}, {.5f, 0}, in, size}; }
    static constexpr Place TopRight(Vec2 size, Vec2 in = {}) { return {{1, 0}, {1, 0}, {-in.x, in.y}, size}; }
    static constexpr Place Left(Vec2 size, Vec2 in = {}) { return {{0, .5f}, {0, .5f}, in, size}; }
    static constexpr Place Centre(Vec2 size, Vec2 by = {}) { return {{.5f, .5f}, {.5f, .5f}, by, size}; }
    static constexpr Place Right(Vec2 size, Vec2 in = {}) {
        return {{1, .5f}, {1, .5f}, {-in.x, in.y}, size};
    }
    static constexpr Place BottomLeft(Vec2 size, Vec2 in = {}) {
        return {{0, 1}, {0, 1}, {in.x, -in.y}, size};
    }
    static constexpr Place Bottom(Vec2 size, Vec2 in = {}) {
        return {{.5f, 1}, {.5f, 1}, {in.x, -in.y}, size};
    }
    static constexpr Place BottomRight(Vec2 size, Vec2 in = {}) { return {{1, 1}, {1, 1}, in * -1, size}; }

    /// The whole parent, less a margin on each side.
    static constexpr Place Inset(float left, float top, float right, float bottom) {
        return {{}, {}, {left, top}, {-left - right, -top - bottom}, {1, 1}};
    }
    static constexpr Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }

    /// A band across the parent, `in` from its top or bottom, with a margin at both ends.
    static constexpr Place TopBand(float height, float in = 0, float margin = 0) {
        return {{.5f, 0}, {.5f, 0}, {0, in}, {-2 * margin, height}, {1, 0}};
    }
    static constexpr Place BottomBand(float height, float in = 0, float margin = 0) {
        return {{.5f, 1}, {.5f, 1}, {0, -in}, {-2 * margin, height}, {1, 0}};
    }
    static constexpr Place MiddleBand(float height, float by = 0, float margin = 0) {
        return {{.5f, .5f}, {.5f, .5f}, {0, by}, {-2 * margin, height}, {1, 0}};
    }
    /// A band down the middle of the parent, for content that should not widen on a tablet.
    static constexpr Place Column(float width) { return {{.5f, 0}, {.5f, 0}, {}, {width, 0}, {0, 1}}; }
};

}  // namespace Tovrenix
