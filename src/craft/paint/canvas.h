#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/display/snapshot.h"
#include "foundation/sound/sound_handle.h"

/// Finger painting on the parts of a figure: paint layers, the brush and the strokes that stamp along a finger.
namespace tolvo::craft {

inline constexpr std::string_view kBrushCrayon = "brushCrayon";
inline constexpr std::string_view kBrushMarker = "brushMarker";
/// The one brush that takes paint away; every other name paints.
inline constexpr std::string_view kBrushEraser = "brushEraser";

/// Plays the stroke's sound. Gives the play it started, or nothing (already playing, or no sound at all).
using DrawCue = std::function<std::optional<SoundHandle>()>;

/// The crayon, looping while a finger paints: a play only when none is under way. It is one of the "cut" sounds,
/// which the screen loads.
DrawCue crayonCue();

class CanvasManager;

/// A canvas laid over one part of a figure, which keeps all that was painted on it as one picture. Stamps wait in
/// `canvas()` until the manager invalidates, and are then dropped, so painting more costs nothing more.
class PaintLayer : public Snapshot {
public:
    explicit PaintLayer(Size size);

    /// Who paints on it; empty once that manager has ended.
    Handle<CanvasManager> manager;
    /// Set by the first stamp, and kept.
    bool getDirty = false;
    /// Asks the layer's stroke to let touches pass.
    bool canDraw = true;
    /// The image that masks the layer, if one does.
    std::string maskPath;

    /// The stroke under way: the last sample taken and the end of the last curve drawn. Empty between strokes.
    std::optional<Vec2> currP;
    std::optional<Vec2> lastP;
    /// Stamps in the next curve.
    int maxSteps = 30;
    /// A finger is moving on it.
    bool isFocus = false;

private:
    friend class CanvasManager;

    Connection touchListener_;
};

struct BrushSize {
    double radius = 24;  ///< Units.
    double scale = 0.15;
};

/// Owns the list of paint layers, the brush and the strokes on every layer of one figure (or one canvas).
///
/// A stroke stamps soft discs along quadratic curves through the midpoints of the finger's samples, so that a fast
/// finger still leaves a smooth, unbroken line; one render for each curve, not each stamp. The manager ends its
/// layers' touch listeners when it ends or is cleared; the layers themselves belong to the figure.
class CanvasManager : public Owner {
public:
    explicit CanvasManager(DrawCue drawCue = {});

    std::vector<Handle<PaintLayer>> canvasList;
    std::string brushName{kBrushCrayon};
    /// The picture of the current brush, for those who show it; stamps do not use it.
    std::string imgPath;
    /// Stamps use the colour at full opacity.
    Color brushColor{0, 0, 0, 0.7};
    BrushSize brushSize;
    /// The soft edge, as a share of a stamp's radius.
    double brushSoftness = 0.05;
    double brushRadius = 24;
    /// The point of a layer about which stamps are placed.
    Vec2 originalPoint;
    BlendMode eraseMode{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
    /// The layer that took the latest stamp.
    Handle<PaintLayer> currentCanvas;
    /// The figure whose parts carry the layers, for those who need it.
    Handle<Group> group;

    /// Registers a layer; the layer learns its manager and turns to dropping what it drew.
    void addCanvas(PaintLayer& layer);
    /// Takes the layer off the list, with its touch listener and its stroke. A layer that is not registered is left
    /// as it was.
    void removeCanvas(PaintLayer& layer);
    /// The registered layer among the children of `parent`, if there is one.
    PaintLayer* layerIn(const Group& parent) const;

    /// Gives every registered layer a fresh stroke and its touch listener. Again, it starts the strokes anew.
    void createTouchEvent();
    /// Takes the layers' touch listeners away and ends their strokes, letting go of their fingers.
    void removeTouchEvent();

    /// Stamps at a point of the screen; the layer becomes the current one.
    Shape& onDrawEvent(PaintLayer& layer, Vec2 onScreen);
    Shape& draw(PaintLayer& layer, Vec2 onScreen);
    /// Places a stamp of the current layer at a point of the screen, in the layer's own space.
    virtual Shape& onBrushTranslate(Shape& stamp, Vec2 onScreen);
    /// Draws the waiting stamps of the current layer into its picture.
    void invalidate();

    void setBrushColor(Color rgba) { brushColor = rgba; }
    /// `scale` times the base radius; a small brush gets a wider soft edge.
    void setBrushSize(double scale);
    void setBrushType(std::string_view name);
    /// The diameter of a painting stamp.
    double getBrushSize() const { return brushSize.scale * brushSize.radius * 2; }
    bool isEraser() const { return brushName == kBrushEraser; }
    bool haveBeenDrawed() const;

    /// Ends every stroke, stops the stroke's sound, takes the listeners away and forgets the layers. The layers
    /// stay with their owners; the manager can be used again from `addCanvas`.
    void clear();

    /// The stroke rule, for a layer's own touches or for events fed to it.
    virtual bool touch(PaintLayer& layer, const TouchEvent& event);
    /// Ends the layer's stroke as a lifted finger does.
    void endStroke(PaintLayer& layer);
    /// Draws the curve from `lastP` through `control` to `end` with `maxSteps` stamps.
    void quadraticBezier(PaintLayer& layer, Vec2 control, Vec2 end);

    /// The stroke's sound, while it plays.
    const std::optional<SoundHandle>& strokeSound() const { return strokeSound_; }
    /// Stops the stroke's sound and leaves the stroke as it is, to go on at the next move.
    void stopStrokeSound();

protected:
    /// Whether strokes hold the finger for their layer. A manager fed by another holder of the finger says no.
    virtual bool takesFocus() const { return true; }

    void onEnd() override;

private:
    void playDrawCue();
    /// Takes the layer's touch listener away and ends its stroke, letting go of its finger.
    void stopStrokes(PaintLayer& layer);

    DrawCue drawCue_;
    std::optional<SoundHandle> strokeSound_;
};

/// A manager whose strokes play `drawCue`.
Owned<CanvasManager> createACanvasManager(DrawCue drawCue = {});

/// The stamps of a curve of `length` units for a brush of `diameter`: about 2.5 units apart for a small brush, a
/// fifth of the diameter for a large one.
int curveSteps(double length, double diameter);

}  // namespace tolvo::craft
