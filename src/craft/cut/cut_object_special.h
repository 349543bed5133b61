#pragma once

#include <optional>

#include "craft/cut_object.h"
#include "craft/paint/my_canvas_manager.h"
#include "foundation/touch/touch_manager.h"

namespace tolvo::craft {

/// A piece of the outline-guided cut. The child drags a scissor handle; the piece's drag dot, never seen, walks
/// along the outline, pulled by the part of the handle's move that points along it, and the handle's way is
/// painted as a track on the piece's track canvas. Passing a point erases nothing: the host shows the cut piece.
class CutObjectSpecial : public CutObject {
public:
    /// The drag dot, the handle and the track all give up a finger that strays this far from the dot, on the screen.
    static constexpr double kStrayDistance = 50;
    /// Where the handle comes back to, on the screen, from the dot towards the last stamp of the track: within the
    /// stray distance, in the same measure, so that a finger put down on the handle takes it up at any scale of the
    /// sheets.
    static constexpr double kBackBeside = 46;

    CutObjectSpecial(CraftHost& host, CutObjectInfo info);

    /// Given by the sheet: the thin outline and the thick edge, and the canvas the track is painted on.
    Handle<Picture> tiedEdgeView;
    Handle<Picture> tiedThickEdge;
    Handle<PaintLayer> tiedEdgeCanvas;
    Handle<MyCanvasManager> trackManager;
    /// Set by the host, and removed as the piece is done.
    Handle<DisplayObject> manualShadow;

    /// The scissor handle that the child drags; the drag dot follows it along the path.
    Scissor* tiedTouchDot() const { return tiedTouchDot_.get(); }
    /// The drag dot's place on the screen at its first event: where the track closes.
    std::optional<Vec2> firstPos() const { return firstPos_; }
    bool dotHasFocus() const { return isFocus_; }

    void startToCut() override;
    bool checkFinished() override;
    /// Passing a point erases nothing from the sheet.
    void piecesCut() override {}
    /// An empty image: what the cut piece looks like is the host's.
    CutImage& createCutImage() override;

protected:
    void build() override;
    void addTouchReceiver() override;

private:
    bool onHandleTouch(const FocusedTouch& event);
    void onDot(TouchPhase phase, Vec2 onScreen);
    void drawTrack(TouchPhase phase, Vec2 onScreen, TouchId finger);
    /// The handle's place after a lift: beside the dot, towards the last stamp painted on the sheet.
    Vec2 handleHome() const;
    Vec2 dotOnScreen() const;

    Handle<Scissor> tiedTouchDot_;
    std::optional<Vec2> firstPos_;
    std::optional<Vec2> lastTouch_;
    TouchId finger_ = kNoFinger;
    bool isFocus_ = false;
    bool hasFinished_ = false;
};

}  // namespace tolvo::craft
