#pragma once

#include <memory>

#include "engine/display/canvas_texture.h"

namespace tolvo::painting {

/// The two textures of a canvas that composes each stroke apart and lands it in the picture whole, at one
/// opacity however often its stamps overlap. Both have their origin at their centre.
///
/// Both keep only their pixels: what is drawn into them is let go once it is drawn, so that a long session costs
/// what a short one does.
class StrokeLayers {
public:
    explicit StrokeLayers(Size size);
    StrokeLayers(const StrokeLayers&) = delete;
    StrokeLayers& operator=(const StrokeLayers&) = delete;
    ~StrokeLayers();

    /// The picture, and the stroke being drawn.
    const std::shared_ptr<CanvasTexture>& committed() const { return committed_; }
    const std::shared_ptr<CanvasTexture>& stroke() const { return stroke_; }

    /// Empties the stroke texture for a new stroke.
    void start();
    /// Draws an object into the stroke, or straight into the picture.
    void drawStroke(DisplayObject& object);
    void drawCommitted(DisplayObject& object);
    /// Lands the stroke in the picture at `alpha`, and empties the stroke texture: between strokes it holds nothing
    /// to read back while the game is away.
    void commit(double alpha);
    /// Leaves both transparent.
    void clear();

private:
    Size size_;
    std::shared_ptr<CanvasTexture> committed_;
    std::shared_ptr<CanvasTexture> stroke_;
};

}  // namespace tolvo::painting
