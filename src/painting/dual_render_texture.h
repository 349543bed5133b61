#pragma once

#include "foundation/registries/timer_manager.h"
#include "painting/base_canvas.h"
#include "painting/stroke_layers.h"

namespace tolvo::painting {

/// The picture to colour in: a file, and the size to show it at.
struct Material {
    FilePath file;
    Size size;
};

/// A colouring canvas: a template picture and the paint over it in a chosen blend mode, composed into one texture,
/// and over that the stroke under way, in the same blend mode. Strokes start only inside its shape, and the template
/// is never erased.
class DualRenderTexture : public BaseCanvas {
public:
    DualRenderTexture(Size size, std::optional<BaseBrush> brush, Material material, StartArea shape);

    TimerManager timerMgr{*this};

    /// "on_draw_began", "on_draw" and "on_draw_release".
    Event<> drawBegan;
    Event<> drawMoved;
    Event<> drawReleased;

    CanvasTexture& texture1() const { return *composite_; }
    CanvasTexture& texture2() const { return *layers_.committed(); }
    CanvasTexture& standInTexture() const { return *layers_.stroke(); }
    const Material& material() const { return material_; }

    void pushTexture();
    void popTexture();

    void paint(DisplayObject& object, Vec2 at) override;
    /// Draws the composite again from its layers.
    void invalidate() override;
    /// The same, `ms` from now.
    void delayInvalidate(double ms = kRedrawAfterStrokeMs);
    /// Wipes the paint; the template stays.
    void clear() override;
    bool handleTouch(const TouchEvent& event) override;

    /// Puts another picture under the paint, in place of the template.
    void setTemplate(DisplayObject& object);
    void setShape(StartArea shape) { shape_ = std::move(shape); }
    /// How the paint and the stroke lie over the template.
    void setBlendMode(BlendMode mode);
    BlendMode blendMode() const { return currentBlendMode_; }

    /// The layer that shows the paint, and a new one of it on the stage.
    Rect& getPaint() const { return *paintArea_; }
    Rect& clonePaint() const;

    static constexpr double kRedrawAfterStrokeMs = 20;

protected:
    void onStrokeStart() override { pushTexture(); }
    void onStrokeCommit() override { popTexture(); }
    void onStrokeBegun(Vec2) override { drawBegan.emit(); }
    void onStrokeMoved(Vec2) override { drawMoved.emit(); }
    void onStrokeReleased() override { drawReleased.emit(); }

private:
    Material material_;
    StartArea shape_;
    StrokeLayers layers_;
    std::shared_ptr<CanvasTexture> composite_;
    Handle<DisplayObject> template_;
    Handle<Rect> paintArea_;
    Handle<Picture> standInView_;
    BlendMode currentBlendMode_ = kBlendNormal;
};

}  // namespace tolvo::painting
