#pragma once

#include <string_view>
#include <vector>

#include "engine/display/display.h"
#include "painting/dual_render_texture.h"
#include "painting/render_texture_canvas.h"
#include "painting/test_canvas.h"

namespace tolvo::painting {

/// A kind of canvas that a finger paints on with a `BaseBrush`, made as its owner would make it: ready for fingers
/// everywhere on it, with its origin at the parent's.
struct CanvasKind {
    std::string_view name;
    BaseCanvas& (*make)(Group& parent, Size size, const BaseBrush& brush);
};

/// Each class as it is.
template <typename Canvas>
using AsItIs = Canvas;

/// A mesh that shows the whole texture of a canvas of `size` where an image would.
inline MeshData flatMesh(Size size) {
    const double x = size.width / 2;
    const double y = size.height / 2;
    return {.vertices = {{-x, -y}, {x, -y}, {-x, y}, {x, y}},
            .indices = {0, 1, 2, 1, 2, 3},
            .uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
}

/// The colouring canvas's template: a white square a third of the canvas's height across, in its middle.
inline Material colouringTemplate(Size size) {
    return {{"assets/images/brushes/color.png"}, {size.height / 3, size.height / 3}};
}

/// Every kind, each made as `Wrap<Canvas>` so that a test can wrap a class to see what it does.
template <template <typename> typename Wrap = AsItIs>
std::vector<CanvasKind> canvasKinds() {
    return {
        {"snapshot canvas",
         [](Group& parent, Size size, const BaseBrush& brush) -> BaseCanvas& {
             return parent.add<Wrap<BaseCanvas>>(size, brush);
         }},
        {"texture canvas",
         [](Group& parent, Size size, const BaseBrush& brush) -> BaseCanvas& {
             return parent.add<Wrap<RenderTextureCanvas>>(size, brush);
         }},
        {"mesh canvas",
         [](Group& parent, Size size, const BaseBrush& brush) -> BaseCanvas& {
             return parent.add<Wrap<MeshCanvas>>(size, flatMesh(size), brush);
         }},
        {"stroke canvas",
         [](Group& parent, Size size, const BaseBrush& brush) -> BaseCanvas& {
             return parent.add<Wrap<TestCanvas>>(size, brush);
         }},
        {"masked canvas",
         [](Group& parent, Size size, const BaseBrush& brush) -> BaseCanvas& {
             auto& canvas = parent.add<Wrap<MaskedCanvas>>(size, brush);
             canvas.setView(display::newImageRect(canvas, canvas.texturePtr(), size));
             canvas.setStandInView(display::newImageRect(canvas, canvas.standInTexturePtr(), size));
             canvas.setShape([](Vec2) { return true; });
             return canvas;
         }},
        {"colouring canvas",
         [](Group& parent, Size size, const BaseBrush& brush) -> BaseCanvas& {
             return parent.add<Wrap<DualRenderTexture>>(size, brush, colouringTemplate(size),
                                                        [](Vec2) { return true; });
         }},
    };
}

}  // namespace tolvo::painting
