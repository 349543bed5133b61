/*
 * Draws an object into a blank texture, reads the pixels back, and returns them, writes them as a
 * PNG or shows them in a new picture. Every capture passes through `photograph`, which needs the
 * renderer.
 */
#include "engine/display/capture.h"

#include "engine/files/files.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/texture/png.h"

namespace tolvo::display {

namespace {

Bitmap photograph(const DisplayObject& object, const Bounds& area, Color background) {
    Renderer& renderer = graphics().renderer();
    const auto target = renderer.textures().addBlank(area.size() * graphics().options().pixelRatio);
    if (area.hasArea()) {
        renderer.drawInto(target->view(), {.root = object, .area = area, .background = background});
    }
    Bitmap pixels = renderer.read(target->view());
    // What was drawn has its colours multiplied by alpha; dividing it out turns half-transparent
    // white from 0.5 back to 1.
    pixels.unpremultiply();
    return pixels;
}

}  // namespace

Bitmap capturePixels(const DisplayObject& object) {
    return photograph(object, object.contentBounds(), kTransparent);
}

Status save(const DisplayObject& object, const FilePath& file) {
    return files().write(file, encodePng(capturePixels(object)));
}

Picture& capture(Group& parent, const DisplayObject& object) {
    return parent.add<Picture>(makeTexture(capturePixels(object)), object.contentBounds().size());
}

Picture& captureBounds(Group& parent, const Bounds& area) {
    // The stage is photographed before `add` runs, so the new picture cannot appear in its own
    // capture.
    return parent.add<Picture>(makeTexture(photograph(stage(), area, stage().background)), area.size());
}

Picture& captureScreen(Group& parent) {
    return captureBounds(parent, graphics().options().visibleArea);
}

}  // namespace tolvo::display
