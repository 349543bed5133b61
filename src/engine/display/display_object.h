#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/owner.h"
#include "engine/display/blend_mode.h"
#include "engine/display/effect.h"
#include "engine/input/touch_event.h"

namespace tolvo {

class Group;
class Mask;
class Painter;
struct CollisionEvent;

/// A node of the display tree. Its parent owns it; anyone else who keeps it holds a Handle.
///
/// y is down and angles are degrees, clockwise. The origin of an object's own space is its position: it
/// turns and scales about that point, and its anchor says which point of its box lies there.
class DisplayObject : public Owner {
public:
    bool isVisible = true;
    /// Takes touches even while hidden or transparent.
    bool isHitTestable = false;
    /// Asks the object's buttons and other touch behaviours to let touches pass. The engine does not read it.
    bool stopReceiveTouchEvent = false;
    /// A group hands its blend mode and its effect down to the descendants that have none of their own.
    BlendMode blendMode = kBlendNormal;

    Vec2 position() const { return position_; }
    double x() const { return position_.x; }
    double y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void translate(Vec2 offset) { position_ += offset; }

    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    void rotate(double degrees) { setRotation(rotation_ + degrees); }

    Vec2 scales() const { return scale_; }
    double xScale() const { return scale_.x; }
    double yScale() const { return scale_.y; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(double both) { scale_ = {both, both}; }
    void setXScale(double scale) { scale_.x = scale; }
    void setYScale(double scale) { scale_.y = scale; }
    /// Multiplies the present scale.
    void scale(double x, double y) { scale_ = {scale_.x * x, scale_.y * y}; }
    void scale(double both) { scale(both, both); }

    double alpha() const { return alpha_; }
    /// Kept within 0 to 1. A group's alpha multiplies its descendants'.
    void setAlpha(double alpha);

    /// (0, 0) is the top-left corner of the box and (1, 1) the bottom-right. A plain group has no box of its
    /// own and ignores it.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// The size before scale and rotation, strokes aside. Setting it leaves the scale alone.
    virtual Size size() const = 0;
    virtual void setSize(Size size) = 0;
    double width() const { return size().width; }
    double height() const { return size().height; }
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }

    /// The box in the object's own space, placed by the anchor, strokes aside.
    virtual Bounds localBounds() const;
    /// The box around the object on screen, with strokes and hidden children. An empty group gives its origin.
    Bounds contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }
    /// The box around the object when `toSpace` maps its own space; none for an empty group.
    virtual Bounds boundsIn(const Matrix& toSpace) const { return toSpace.apply(localBounds()); }

    /// From the object's own space to its parent's, and to the screen.
    Matrix transform() const {
        return {axis_.x * scale_.x, axis_.y * scale_.x, -axis_.y * scale_.y,
                axis_.x * scale_.y, position_.x,        position_.y};
    }
    Matrix worldTransform() const;
    Vec2 localToContent(Vec2 local = {}) const { return worldTransform().apply(local); }
    Vec2 contentToLocal(Vec2 onScreen) const { return worldTransform().inverse().apply(onScreen); }

    /// Whether a point of the object's own space touches it. For a group: whether it can reach the children.
    virtual bool covers(Vec2 local) const { return localBounds().contains(local); }
    /// The same, and not masked out.
    bool isTouchedAt(Vec2 local) const;

    /// Null without one.
    Mask* mask() const { return mask_.get(); }
    Mask& setMask(Mask mask);
    void clearMask() { mask_.reset(); }

    /// Null without one.
    Effect* effect() const { return effect_.get(); }
    /// Puts on a defined effect by its full name, with its default parameters. Throws for an unknown name.
    Effect& setEffect(std::string_view fullName);
    void clearEffect() { effect_.reset(); }

    /// Draws the object in its own space. For the renderer.
    virtual void draw(Painter&) const {}

    Group* parent() const { return parent_; }
    virtual Group* asGroup() { return nullptr; }
    const Group* asGroup() const { return const_cast<DisplayObject*>(this)->asGroup(); }
    void toFront();
    void toBack();

    /// Takes the object and its descendants out of the tree and ends them; they are freed at the end of the
    /// frame. Safe from any callback, and harmless the second time.
    void removeSelf();
    /// True from the moment the object's removal begins.
    bool isRemoved() const { return isRemoved_; }

protected:
    DisplayObject() = default;

    /// A subclass's own removal hook; it runs before the `removing` listeners.
    virtual void beforeRemove() {}

private:
    friend class Group;

    void runRemovalHooks();
    void finalizeTree();

    // What every frame reads comes first, in as few cache lines as it fits, so that a crowd of objects is quick to
    // step and draw. The name and the events follow it.
    Group* parent_ = nullptr;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5, 0.5};
    /// The cosine and sine of the rotation.
    Vec2 axis_{1, 0};
    double rotation_ = 0;
    double alpha_ = 1;
    std::shared_ptr<Mask> mask_;
    std::unique_ptr<Effect> effect_;
    bool isRemoved_ = false;

public:
    /// For the game's own use and the simulator's `tree`.
    std::string name;

    InputEvent<const TouchEvent&> touch;
    InputEvent<const TapEvent&> tap;
    /// The contacts of the object's body. The listeners stay when the body is replaced.
    Event<const CollisionEvent&> collision;
    /// The removal hooks: the object, or an ancestor, is being removed, and is still whole.
    Event<> removing;
    /// After the removal hooks, just before the object's handles go empty.
    Event<> finalize;
};

/// Removes the object, if there still is one.
void removeObject(const Handle<DisplayObject>& object);

}  // namespace tolvo
