#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Image.h"

namespace Tovrenix {

struct Art;

/// One frame as triangles. Nodes add shapes in their own units; the window draws the result. Its
/// memory is kept between frames, so a steady frame allocates nothing.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };
    struct Batch {
        const Image* image;
        Rect clip;
        bool additive;
        int firstVertex;
        int firstIndex;
    };
    /// What the next shape is drawn with. The stage restores it after each node's children.
    struct State {
        /// From the node's units to pixels.
        Transform transform;
        /// In pixels.
        Rect clip;
        float alpha = 1;
        /// Adds light instead of covering.
        bool additive = false;
    };

    void Begin(PixelSize size, Vec2 canvasSize);
    /// Narrows the clip to the upright box around `rect`.
    void Clip(const Rect& rect);

    void Box(const Rect& rect, const Fill& fill);
    /// The radius is cut down to fit, so a large one gives a pill or a disc.
    void RoundedBox(const Rect& rect, float radius, const Fill& fill);
    /// A line along the inside of a rounded box.
    void Outline(const Rect& rect, float radius, float thickness, const Fill& fill);
    /// Part of a ring, clockwise from the top; `from` and `to` are in turns.
    void Arc(Vec2 centre, float radius, float thickness, float from, float to, Color color);
    void Picture(const Art& art, const Rect& rect, const Fill& tint = {});
    /// `source` is in the image's pixels.
    void Picture(const Image& image, const Rect& source, const Rect& rect, const Fill& tint = {},
                 float radius = 0);

    /// Starts a shape of your own, and returns the number that its first vertex will have.
    int BeginShape(const Image* image = nullptr);
    void AddVertex(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    void AddQuad(int a, int b, int c, int d);

    PixelSize Resolution() const { return resolution; }
    /// Pixels to a canvas unit, and to a unit of the node that is drawing.
    float CanvasScale() const { return canvasScale; }
    float PixelsPerUnit() const;

    /// Indices count from their batch's first vertex.
    const std::vector<Batch>& Batches() const { return batches; }
    std::span<const Vertex> VerticesOf(std::size_t batch) const;
    std::span<const int> IndicesOf(std::size_t batch) const;

    State state;

private:
    struct Paint;
    bool IsVisible(const Rect& rect) const;
    void FillRounded(const Rect& rect, float radius, const Paint& paint);
    int AddRing(const Rect& rect, float radius, float grow, float opacity, const Paint& paint);
    void JoinRings(int inner, int outer, int count);

    PixelSize resolution;
    float canvasScale = 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace Tovrenix
