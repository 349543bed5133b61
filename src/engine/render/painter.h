#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/tessellation.h"

namespace tolvo {

class DisplayObject;
class Group;
class Line;
class Shape;
class TextureStore;
struct MeshData;
struct Paint;
struct PictureCells;
struct TextureView;

/// Walks a display tree and turns what shows of it into a DrawList. An object's `draw` calls back with what it is
/// made of, in its own space.
class Painter {
public:
    struct Choices {
        /// The list is not to be compared with an earlier one: a picture of a texture that is drawn into is cut to
        /// what is inked of it now.
        bool isCutToInk = false;
        /// A picture not yet unpacked at the size it is drawn may show at another size for a frame (`viewSoon`).
        bool mayStandIn = false;
    };

    /// `toPixels` maps the space of the first object's parent to the target's pixels.
    Painter(DrawList& list, TextureStore& textures, const Matrix& toPixels, const Bounds& viewport, Choices choices);

    /// Draws the object even if it is hidden.
    void draw(const DisplayObject& object);

    /// The pixels to a unit of the object being drawn, along the axis where they are more.
    double scale() const;

    void drawChildren(const Group& group);
    /// Until the object being drawn is finished, nothing shows outside `box`.
    void clipTo(const Bounds& box);

    void drawBox(const Shape& shape);
    /// The same, moved by less than a pixel so that its texels fall on the target's.
    void drawBoxOnPixels(const Shape& shape);
    /// Without `triangles`, the outline is convex.
    void drawOutline(const Shape& shape, std::span<const Vec2> outline, std::span<const int> triangles = {});
    void drawLine(const Line& line);
    void drawMesh(const Shape& shape, const MeshData& mesh, const Matrix& toLocal);

private:
    /// What an object hands down to its descendants.
    struct State {
        Matrix toPixels;
        double alpha = 1;
        BlendMode blend;
        const Effect* effect = nullptr;
        /// In whole pixels.
        Bounds scissor;
        int firstMask = 0;
        int maskCount = 0;
    };

    /// A paint as it lies on the graphics card; without a view for a plain colour.
    struct Source {
        const TextureView* view = nullptr;
        Bounds region;
    };

    /// The part of the source's picture that may show anything, from 0 to 1 across it, where transparency shows
    /// nothing; otherwise the whole.
    Bounds inkedPart(const Source& source, const Shape& shape) const;
    bool isUpright() const;
    bool isInView(const Bounds& pixels) const;
    void pushMask(const TextureView& view, const Matrix& placement);

    /// How many pixels a texel of the paint takes, at most, when it fills `box`.
    double scaleOf(const Paint& paint, const Bounds& box) const;
    Source resolve(const Paint& paint, const Bounds& box);
    std::optional<Source> resolveFill(const Shape& shape, const Bounds& box, const Bounds& pixels);
    /// `showsOnlyOpaque`: what follows shows only opaque texels of the paint, though the paint may have others.
    tessellation::Ink beginFill(const Shape& shape, const Source& source, const Bounds& pixels, bool isCrisp,
                                bool showsOnlyOpaque = false);
    DrawCall plainCall() const;

    void fillBox(const Shape& shape, const Bounds& box);
    /// Whether a picture that fills those pixels is drawn in cells, when it has them.
    bool isInCells(const Bounds& pixels) const;
    /// Draws the cells that are not transparent, the opaque ones without blending where that pays.
    void fillCells(const Shape& shape, const Source& source, const PictureCells& cells, const Matrix& toPixels);
    void fillOutline(const Shape& shape, const Source& source, std::span<const Vec2> outline,
                     std::span<const int> triangles);
    void stroke(const Shape& shape, std::span<const Vec2> points, bool isClosed, double dash = 0, double gap = 0);
    std::span<const Vec2> inPixels(std::span<const Vec2> points);

    DrawList& list_;
    TextureStore& textures_;
    Choices choices_;
    State state_;
    std::vector<Vec2> scratch_;
};

}  // namespace tolvo
