#pragma once

#include "engine/display/group.h"
#include "engine/texture/texture.h"

namespace tolvo {

class StoredPicture;

/// What becomes of objects once they are drawn into a canvas: they move to its cache, or are removed.
enum class CanvasMode { Keep, Discard };

/// A texture to draw objects into, transparent at first, with the origin at its centre. A refresh happens at
/// once. Make one with `display::newCanvasTexture`, and show it with a Picture or as any shape's fill.
class CanvasTexture : public Texture {
public:
    explicit CanvasTexture(Size size);
    ~CanvasTexture() override;

    CanvasMode canvasMode = CanvasMode::Keep;

    /// The objects that wait for `invalidateCanvas`.
    Group& canvas() { return *canvas_; }
    /// The objects that were drawn and kept.
    Group& cache() { return *cache_; }
    void draw(DisplayObject& object) { canvas_->insert(object); }

    /// Draws the waiting objects over the picture.
    void invalidateCanvas();
    /// Clears the picture and draws the cache again.
    void invalidateCache();

    /// Removes the objects, waiting and kept. The picture stays.
    void removeObjects();

    Bitmap pixels() override;

    /// Leaves every canvas texture transparent, its objects kept, as a device that drops its textures at a
    /// suspend does. The game draws them again at the resume, from their objects or from pixels it read back.
    static void dropAllPixels();
    const TextureView& view(TextureStore& store, double scale) override;

private:
    StoredPicture& target();
    void render(const Group& objects, bool clearFirst);

    Owned<Group> canvas_ = makeOwned<Group>();
    Owned<Group> cache_ = makeOwned<Group>();
    std::unique_ptr<StoredPicture> target_;
};

}  // namespace tolvo
