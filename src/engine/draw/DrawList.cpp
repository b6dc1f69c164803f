/*
 * Turns shapes into triangles in pixels, gathered into batches that share one image, clip and
 * blend mode. Begin comes first in a frame: it empties the lists and sets the transform from
 * canvas units to pixels. A shape then opens or continues a batch with BeginShape, adds points
 * with AddVertex, and links them by indices that count from the batch's first vertex. Boxes and
 * pictures go through FillRounded, and soft edges come from rings of points whose alpha falls to
 * zero.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Atlas.h"

namespace Tovrenix {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255));
}

float FittedRadius(const Rect& rect, float radius) {
    return std::min({radius, rect.size.x / 2, rect.size.y / 2});
}

}  // namespace

/// How a shape's points get their colour and their place in a picture.
struct DrawList::Paint {
    // Held by reference, so a Paint must not outlive the call that it is built for.
    const Fill& fill;
    const Image* image = nullptr;
    Rect source;

    Vec2 Uv(Vec2 fraction) const {
        if (!image) return {};
        // Fringe points lie half a pixel outside the box; without the clamp they would sample the
        // atlas beyond this picture.
        const Vec2 pixel = source.origin + source.size * Vec2{Clamp01(fraction.x), Clamp01(fraction.y)};
        return {pixel.x / image->Size().width, pixel.y / image->Size().height};
    }
};

void DrawList::Begin(PixelSize size, Vec2 canvasSize) {
    constexpr std::size_t BusyFrameVertices = 1 << 14;
    resolution = size;
    canvasScale = size.width / canvasSize.x;
    state = {.transform = {{canvasScale, 0}, {0, size.height / canvasSize.y}, {}},
             .clip = {{}, size.ToVec2()}};
    // Clearing keeps the capacity, so the reserves below cost nothing once the lists have grown.
    vertices.clear();
    indices.clear();
    batches.clear();
    vertices.reserve(BusyFrameVertices);
    indices.reserve(BusyFrameVertices * 4);
    batches.reserve(256);
}

void DrawList::Clip(const Rect& rect) {
    // The intersection can only shrink the clip; to widen it again, restore a saved state.
    state.clip = state.clip.Intersection(state.transform.Bounds(rect));
}

float DrawList::PixelsPerUnit() const {
    // The floor keeps the half-pixel divisions finite when a node is scaled down to nothing.
    return std::max(state.transform.xAxis.Length(), 1e-3f);
}

bool DrawList::IsVisible(const Rect& rect) const {
    return !rect.IsEmpty() && !state.clip.Intersection(state.transform.Bounds(rect)).IsEmpty();
}

int DrawList::BeginShape(const Image* image) {
    // Only the last batch can be continued, because drawing order must hold. Clip and blend mode
    // are captured here, so set them before the shape begins.
    if (batches.empty() || batches.back().image != image || batches.back().clip != state.clip ||
        batches.back().additive != state.additive)
        batches.push_back({image, state.clip, state.additive, int(vertices.size()), int(indices.size())});
    return int(vertices.size()) - batches.back().firstVertex;
}

void DrawList::AddVertex(Vec2 position, Color color, Vec2 uv) {
    // Alpha goes into the vertex colour, so nodes that fade differently can still share a batch.
    const Pixel bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * state.alpha)};
    vertices.push_back({state.transform.Apply(position), bytes, uv});
}

void DrawList::AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void DrawList::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

std::span<const DrawList::Vertex> DrawList::VerticesOf(std::size_t batch) const {
    // A batch ends where the next one begins, and the last ends with the list.
    const std::size_t end = batch + 1 < batches.size() ? batches[batch + 1].firstVertex : vertices.size();
    return std::span(vertices).first(end).subspan(batches[batch].firstVertex);
}

std::span<const int> DrawList::IndicesOf(std::size_t batch) const {
    const std::size_t end = batch + 1 < batches.size() ? batches[batch + 1].firstIndex : indices.size();
    return std::span(indices).first(end).subspan(batches[batch].firstIndex);
}

void DrawList::Box(const Rect& rect, const Fill& fill) {
    FillRounded(rect, 0, {fill});
}

void DrawList::RoundedBox(const Rect& rect, float radius, const Fill& fill) {
    FillRounded(rect, radius, {fill});
}

void DrawList::Picture(const Art& art, const Rect& rect, const Fill& tint) {
    // The copy is chosen by its width in real pixels: a box 50 units wide at 2 pixels a unit asks
    // for 100.
    if (art.image) Picture(*art.image, art.RegionFor(rect.size.x * PixelsPerUnit()), rect, tint);
}

void DrawList::Picture(const Image& image, const Rect& source, const Rect& rect, const Fill& tint,
                       float radius) {
    FillRounded(rect, radius, {tint, &image, source});
}

void DrawList::FillRounded(const Rect& rect, float radius, const Paint& paint) {
    if (!IsVisible(rect) || (paint.fill.from.a <= 0 && paint.fill.to.a <= 0)) return;
    const int first = BeginShape(paint.image);
    if (radius <= 0) {
        for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
            AddVertex(rect.origin + rect.size * corner, paint.fill.At(corner), paint.Uv(corner));
        AddQuad(first, first + 1, first + 2, first + 3);
        return;
    }
    // The edge is smoothed by a fringe one pixel wide that fades to nothing.
    const float halfPixel = 0.5f / PixelsPerUnit();
    // The solid ring lies half a pixel inside the edge and the clear one half a pixel outside, so
    // the fade is centred on the true edge.
    const int count = AddRing(rect, radius, -halfPixel, 1, paint);
    AddRing(rect, radius, halfPixel, 0, paint);
    // Fills the ring with quads between its two ends, working inwards. With 12 points they are
    // 0-1-10-11, 1-2-9-10 and so on to 4-5-6-7. The count is a multiple of four, so no point is
    // left over.
    for (int low = 0, high = count - 1; high - low > 1; ++low, --high)
        AddQuad(first + low, first + low + 1, first + high - 1, first + high);
    JoinRings(first, first + count, count);
}

void DrawList::Outline(const Rect& rect, float radius, float thickness, const Fill& fill) {
    if (!IsVisible(rect)) return;
    const int first = BeginShape();
    const float halfPixel = 0.5f / PixelsPerUnit();
    // Four rings from the inside out, with opacities 0, 1, 1, 0. At one pixel a unit, a thickness
    // of 3 puts them at -3.5, -2.5, -0.5 and 0.5. For a line thinner than a pixel the minimum
    // makes the two solid rings coincide instead of crossing.
    const int count = AddRing(rect, radius, -thickness - halfPixel, 0, {fill});
    AddRing(rect, radius, std::min(halfPixel - thickness, -halfPixel), 1, {fill});
    AddRing(rect, radius, -halfPixel, 1, {fill});
    AddRing(rect, radius, halfPixel, 0, {fill});
    for (int ring = 0; ring < 3; ++ring) JoinRings(first + ring * count, first + (ring + 1) * count, count);
}

// Adds the points around a rounded box that has grown by `grow` on every side, and returns their number.
int DrawList::AddRing(const Rect& rect, float radius, float grow, float opacity, const Paint& paint) {
    radius = FittedRadius(rect, radius);
    // Larger corners get more steps: a radius of 16 pixels gives 5, so 24 points in all. The
    // growth plays no part in this, so rings of one shape have equal counts, as JoinRings needs.
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius * PixelsPerUnit()) * 1.4f), 2, 20);
    const Vec2 turn = Vec2::FromAngle(Pi / 2 / steps);
    // Corner centres normally sit one radius inside the box. When the ring shrinks by more than
    // the radius, they move in further and the reach becomes zero, which leaves square corners
    // rather than inverted ones.
    const Rect centres = rect.Grown(std::min(-radius, grow));
    const float reach = std::max(radius + grow, 0.f);
    Vec2 start{-1, 0};
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        Vec2 out = start;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = centres.origin + centres.size * corner + out * reach;
            // Measured against the box before it grew, so gradients and pictures line up across
            // the rings.
            const Vec2 fraction{(point.x - rect.origin.x) / rect.size.x,
                                (point.y - rect.origin.y) / rect.size.y};
            const Color color = paint.fill.At(fraction);
            AddVertex(point, color.WithAlpha(color.a * opacity), paint.Uv(fraction));
            // Rotates by a fixed step, which spares a sine and cosine for each point.
            out = {out.x * turn.x - out.y * turn.y, out.x * turn.y + out.y * turn.x};
        }
        // A quarter turn: left, up, right, then down, to match the order of the corners.
        start = {-start.y, start.x};
    }
    return 4 * (steps + 1);
}

void DrawList::JoinRings(int inner, int outer, int count) {
    // Starting from the last point closes the loop.
    for (int i = 0, previous = count - 1; i < count; previous = i++)
        AddQuad(inner + previous, inner + i, outer + i, outer + previous);
}

void DrawList::Arc(Vec2 centre, float radius, float thickness, float from, float to, Color color) {
    if (to <= from) return;
    const int first = BeginShape();
    const float halfPixel = 0.5f / PixelsPerUnit();
    // A full turn takes 96 steps and a quarter 24; very short arcs still get two.
    const int steps = std::max(2, static_cast<int>((to - from) * 96));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 out = Vec2::FromAngle((Lerp(from, to, float(step) / steps) - 0.25f) * 2 * Pi);
        AddVertex(centre + out * (radius - thickness - halfPixel), color.WithAlpha(0));
        AddVertex(centre + out * (radius - thickness + halfPixel), color);
        AddVertex(centre + out * (radius - halfPixel), color);
        AddVertex(centre + out * (radius + halfPixel), color.WithAlpha(0));
        // Each step adds a spoke of four points, clear, solid, solid, clear. Three bands join it
        // to the spoke before, which the first step does not have.
        const int spoke = first + step * 4;
        for (int band = 0; step > 0 && band < 3; ++band)
            AddQuad(spoke - 4 + band, spoke - 3 + band, spoke + 1 + band, spoke + band);
    }
}

}  // namespace Tovrenix
