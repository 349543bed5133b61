#pragma once

#include "engine/display/group.h"
#include "engine/texture/texture.h"

namespace tolvo {

class StoredPicture;

/// What becomes of objects once they are drawn into a canvas: they move to its cache, or are removed. A canvas that
/// removes them keeps its picture as pixels alone, and costs the same however much was drawn into it.
enum class CanvasMode { Keep, Discard };

/// A texture to draw objects into, transparent at first, with the origin at its centre. A refresh happens at
/// once. Make one with `display::newCanvasTexture`, and show it with a Picture or as any shape's fill.
class CanvasTexture : public Texture {
public:
    explicit CanvasTexture(Size size, CanvasMode mode = CanvasMode::Keep);
    ~CanvasTexture() override;

    CanvasMode canvasMode;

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

    /// For the engine, as the game is suspended on a device that drops its textures while the game is away: each
    /// canvas texture whose picture its cache cannot draw again reads it back, and then every one is transparent.
    static void dropAllPixels();
    /// For the engine, as the game comes back: each picture read back is drawn again, and then each other canvas
    /// texture from its cache, so that a cache that shows one of the former shows it whole.
    static void restoreAllPixels();

    const TextureView& view(TextureStore& store, double scale) override;

private:
    StoredPicture& target();
    void render(const Group& objects, bool clearFirst);
    void rasterise(const Group& objects, bool clearFirst);
    /// Draws the picture that was read back, and lets go of it.
    void putBack();

    Owned<Group> canvas_ = makeOwned<Group>();
    Owned<Group> cache_ = makeOwned<Group>();
    std::unique_ptr<StoredPicture> target_;
    /// Whether drawing the cache again gives the picture: not once an object has been drawn and not kept, nor once
    /// the kept ones have been removed from under it.
    bool isCacheThePicture_ = true;
    /// What was read back at a suspend, until it is drawn again: at the resume, or before anything is drawn over it.
    TexturePtr away_;
};

}  // namespace tolvo
