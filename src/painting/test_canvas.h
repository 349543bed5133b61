#pragma once

#include <functional>

#include "foundation/registries/timer_manager.h"
#include "painting/base_canvas.h"
#include "painting/stroke_layers.h"

namespace tolvo::painting {

/// A canvas that draws each stroke into a texture of its own, shows it at the brush's `totalAlpha` while the
/// finger moves, and lands it in the picture in one piece when the finger lifts. A stroke that is cancelled
/// lands as one that ends. In erase mode the stamps wipe the picture itself, and nothing lands.
class TestCanvas : public BaseCanvas {
public:
    explicit TestCanvas(Size size, std::optional<BaseBrush> brush = {});

    CanvasTexture& texture() const { return *layers_.committed(); }
    CanvasTexture& standInTexture() const { return *layers_.stroke(); }
    /// Shows the stroke under way, over the picture.
    DisplayObject* standInView() const { return standInView_.get(); }

    /// Starts a stroke, and lands it.
    void pushTexture();
    void popTexture();

    void paint(DisplayObject& object, Vec2 at) override;
    void invalidate() override;
    void clear() override;
    /// Scales the canvas, but never shows its pictures mirrored.
    void scaleUnmirrored(double sx, double sy);

protected:
    /// For a canvas whose owner gives it its views.
    TestCanvas(Size size, std::optional<BaseBrush> brush, WithoutPicture);

    void onStrokeStart() override { pushTexture(); }
    void onStrokeCommit() override { popTexture(); }

    StrokeLayers layers_;
    Handle<DisplayObject> standInView_;
};

/// A stroke canvas whose strokes start only inside a shape, that tells its owner how a stroke goes, and whose
/// two views its owner makes. It takes no finger before it has its shape and both views.
class MaskedCanvas : public TestCanvas {
public:
    explicit MaskedCanvas(Size size, std::optional<BaseBrush> brush = {});

    TimerManager timerMgr{*this};

    /// "on_draw_began"; "on_draw", with the finger's movement since its last event; "on_draw_release".
    Event<> drawBegan;
    Event<Vec2> drawMoved;
    Event<> drawReleased;

    const std::shared_ptr<CanvasTexture>& texturePtr() const { return layers_.committed(); }
    const std::shared_ptr<CanvasTexture>& standInTexturePtr() const { return layers_.stroke(); }
    /// The views join the canvas; one that they replace is removed.
    void setView(DisplayObject& view);
    void setStandInView(DisplayObject& view);
    void setShape(StartArea shape);

    bool handleTouch(const TouchEvent& event) override;
    /// Paints straight into the picture.
    void paintDirectly(DisplayObject& object, Vec2 at);
    /// A new image of the picture, on the stage.
    Picture& clonePaint() const;
    /// Cancels its timers and removes it, with its views.
    void clearSelf();

protected:
    bool canListen() const override { return static_cast<bool>(shape_); }
    void onStrokeBegun(Vec2 at) override;
    void onStrokeMoved(Vec2 at) override;
    void onStrokeReleased() override { drawReleased.emit(); }

private:
    bool isReady() const { return shape_ && hasView() && standInView_; }

    StartArea shape_;
    /// Where the finger was at its last event.
    Vec2 previous_;
};

}  // namespace tolvo::painting
