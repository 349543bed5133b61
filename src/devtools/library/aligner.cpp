/*
 * Turns a request such as "left edge, 20 inwards" into a position for one object. Each placement
 * asks `spaceOf` where its edges lie: in a rectangle from the caller, in the object's parent, or
 * on the screen as `updateCurrentOrientation` last measured it. The four edge methods each set one
 * coordinate and `center` sets both; the corner and middle placements are made by calling two of
 * these in turn. `alignTo` reaches the same methods by name.
 */
#include "devtools/library/aligner.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/device/device.h"
#include "engine/display/group.h"
#include "engine/screens/scene_manager.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools {

namespace {

/// The object's extent in its parent's space.
Size extentOf(const DisplayObject& object) {
    // A mirrored object has a negative scale but still takes up room, hence the absolute values: a
    // width of 100 at an x scale of -0.5 gives 50. Rotation is not counted.
    return {object.width() * std::abs(object.xScale()), object.height() * std::abs(object.yScale())};
}

}  // namespace

bool isRelativeToParent(const DisplayObject& object) {
    const Group* parent = object.parent();
    if (!parent || parent == &stage()) return false;
    const Scene* scene = SceneManager::get().current();
    // With no current scene there is no view to compare with, so a parent other than the stage
    // counts as relative.
    return !scene || parent != &scene->view();
}

void Aligner::updateCurrentOrientation() {
    // The visible area may begin below zero, so its origin is kept beside its size; the edge
    // methods need both.
    const Bounds visible = device().info().visibleArea();
    width_ = visible.width();
    height_ = visible.height();
    originX_ = visible.xMin;
    originY_ = visible.yMin;
    Log().info(fmt::format("aligner: the visible screen is {} by {}", width_, height_));
}

// The caller's rectangle wins, even for an object that lies directly on the stage.
// `isRelativeToParent` is true only when there is a parent, which makes the dereference after it
// valid.
Aligner::Space Aligner::spaceOf(const DisplayObject& object, const ParentRect& parent) const {
    if (parent) return {true, parent->width, parent->height};
    if (isRelativeToParent(object)) return {true, object.parent()->width(), object.parent()->height()};
    return {false, width_, height_};
}

void Aligner::top(DisplayObject& object, double offset, ParentRect parent) const {
    const Space space = spaceOf(object, parent);
    // A parent's space has its origin in the middle, so its upper edge is at minus half the
    // height. In a parent 200 high, an object 40 high, anchored at its centre and offset by 10,
    // goes to -100 + 10 + 20 = -70.
    const double edge = space.isRelative ? -space.height / 2 : originY_;
    object.setY(edge + offset + object.anchor().y * extentOf(object).height);
}

void Aligner::bottom(DisplayObject& object, double offset, ParentRect parent) const {
    const Space space = spaceOf(object, parent);
    // On the screen the height alone is not the lower edge when the area begins below zero. From
    // -40 to 1000 the height is 1040, and taking 40 off gives 1000.
    const double edge = space.isRelative ? space.height / 2 : height_ - std::abs(originY_);
    object.setY(edge - (offset + object.anchor().y * extentOf(object).height));
}

void Aligner::left(DisplayObject& object, double offset, ParentRect parent) const {
    const Space space = spaceOf(object, parent);
    const double edge = space.isRelative ? -space.width / 2 : originX_;
    object.setX(edge + offset + object.anchor().x * extentOf(object).width);
}

void Aligner::right(DisplayObject& object, double offset, ParentRect parent) const {
    const Space space = spaceOf(object, parent);
    const double edge = space.isRelative ? space.width / 2 : width_ - std::abs(originX_);
    object.setX(edge - (offset + object.anchor().x * extentOf(object).width));
}

void Aligner::center(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    // The anchor and the size play no part here: it is the object's anchor point that lands on the
    // middle, plus the offsets.
    const Vec2 middle = spaceOf(object, parent).isRelative ? Vec2{} : screen().center();
    object.setPosition(middle + Vec2{xOffset, yOffset});
}

void Aligner::topLeft(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    left(object, xOffset, parent);
    top(object, yOffset, parent);
}

void Aligner::topRight(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    right(object, xOffset, parent);
    top(object, yOffset, parent);
}

void Aligner::bottomLeft(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    left(object, xOffset, parent);
    bottom(object, yOffset, parent);
}

void Aligner::bottomRight(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    right(object, xOffset, parent);
    bottom(object, yOffset, parent);
}

void Aligner::topCenter(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    // `center` writes both coordinates, and `top` then replaces y. In the other order the edge
    // would be lost.
    center(object, xOffset, 0, parent);
    top(object, yOffset, parent);
}

void Aligner::bottomCenter(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    center(object, xOffset, 0, parent);
    bottom(object, yOffset, parent);
}

void Aligner::centerLeft(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    // Here `center` supplies y, and its x is overwritten by the edge call, so that call must come
    // second.
    center(object, 0, yOffset, parent);
    left(object, xOffset, parent);
}

void Aligner::centerRight(DisplayObject& object, double xOffset, double yOffset, ParentRect parent) const {
    center(object, 0, yOffset, parent);
    right(object, xOffset, parent);
}

void Aligner::snapToParent(DisplayObject& object, double top, double right, double bottom, double left,
                           ParentRect parent) const {
    if (isRelativeToParent(object)) {
        const Group& holder = *object.parent();
        object.setSize({holder.width() - left - right, holder.height() - top - bottom});
    } else {
        object.setSize({width_ - left - right, height_ - top - bottom});
    }
    // The placement reads the object's extent, so it has to follow the resizing. In a parent 400
    // wide with margins of 10 left and 30 right, the width becomes 360, and an unscaled object
    // anchored at its centre gets x = -200 + 10 + 180 = -10.
    topLeft(object, left, top, parent);
}

void Aligner::alignTo(std::string_view name, DisplayObject& object, double a, double b, double c) const {
    using Edge = void (Aligner::*)(DisplayObject&, double, ParentRect) const;
    using Corner = void (Aligner::*)(DisplayObject&, double, double, ParentRect) const;
    // Both tables are built on the first call and then shared. Their keys are string literals, so
    // the views stay valid.
    static const std::map<std::string_view, Edge> kEdges{
        {"top", &Aligner::top}, {"bottom", &Aligner::bottom}, {"left", &Aligner::left}, {"right", &Aligner::right}};
    static const std::map<std::string_view, Corner> kCorners{{"center", &Aligner::center},
                                                             {"topLeft", &Aligner::topLeft},
                                                             {"topRight", &Aligner::topRight},
                                                             {"bottomLeft", &Aligner::bottomLeft},
                                                             {"bottomRight", &Aligner::bottomRight},
                                                             {"topCenter", &Aligner::topCenter},
                                                             {"bottomCenter", &Aligner::bottomCenter},
                                                             {"centerLeft", &Aligner::centerLeft},
                                                             {"centerRight", &Aligner::centerRight}};
    // An edge takes `a` alone and a corner takes `a` and `b`; the numbers left over are ignored.
    if (const auto edge = kEdges.find(name); edge != kEdges.end()) return (this->*edge->second)(object, a, {});
    if (const auto corner = kCorners.find(name); corner != kCorners.end()) {
        return (this->*corner->second)(object, a, b, {});
    }
    // The three numbers are the top, right and bottom margins in that order, and the left margin
    // is 0.
    if (name == "snapToParent") snapToParent(object, a, b, c, 0, {});
}

}  // namespace tolvo::devtools
