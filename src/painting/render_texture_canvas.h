#pragma once

#include "painting/base_canvas.h"

namespace tolvo::painting {

/// A canvas whose picture is a canvas texture, shown by an image. The texture keeps only its pixels.
class RenderTextureCanvas : public BaseCanvas {
public:
    explicit RenderTextureCanvas(Size size, std::optional<BaseBrush> brush = {});

    CanvasTexture& texture() const { return *texture_; }

    void paint(DisplayObject& object, Vec2 at) override;
    void invalidate() override;
    void clear() override;

    /// Scales the canvas, but never shows its picture mirrored.
    void scaleUnmirrored(double sx, double sy);

protected:
    /// Shows the texture on a mesh made from `mesh`, in place of an image.
    RenderTextureCanvas(Size size, std::optional<BaseBrush> brush, MeshData mesh);

private:
    std::shared_ptr<CanvasTexture> texture_;
};

/// The same texture, shown as the fill of a mesh whose vertices the owner can move.
class MeshCanvas : public RenderTextureCanvas {
public:
    MeshCanvas(Size size, MeshData mesh, std::optional<BaseBrush> brush = {})
        : RenderTextureCanvas(size, std::move(brush), std::move(mesh)) {}

    /// One that takes no fingers until `setBrush`.
    static MeshCanvas& create(Group& parent, Size size, MeshData mesh) {
        return parent.add<MeshCanvas>(size, std::move(mesh));
    }

    /// The mesh, through which the owner moves its vertices.
    Mesh& path() const { return static_cast<Mesh&>(view()); }
};

}  // namespace tolvo::painting
