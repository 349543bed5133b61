/*
 * Slides an object between two places that are worked out once, as the drawer is made, so the
 * object must already be in its place by then.
 */
#include "workshop/controls/drawer.h"

#include "foundation/helpers/show_hide.h"

namespace tolvo::workshop {
namespace {

/// Keeps the slides apart from whatever else moves the object, such as a fade.
TransitionManager* slidesOf(DisplayObject& object) {
    return &object.attachOnce<TransitionManager>();
}

// Screen y grows downwards, so the way out at the top is negative. An object 100 wide at x 50 that
// leaves by the left hides at x -50.
Vec2 wayOut(Size size, Drawer::Edge edge) {
    switch (edge) {
        case Drawer::Edge::Left: return {-size.width, 0};
        case Drawer::Edge::Right: return {size.width, 0};
        case Drawer::Edge::Top: return {0, -size.height};
        case Drawer::Edge::Bottom: break;
    }
    return {0, size.height};
}

}  // namespace

Drawer::Drawer(DisplayObject& object, Edge edge)
    : object_(object), shown_(object.position()), hidden_(shown_ + wayOut(object.size(), edge)) {}

void Drawer::slideIn(double time, double delay) const {
    objectTransIn(*object_,
                  {.transMgr = slidesOf(*object_), .delay = delay, .time = time, .x = shown_.x, .y = shown_.y});
}

void Drawer::slideOut(double time) const {
    objectTransOut(*object_, {.transMgr = slidesOf(*object_), .time = time, .x = hidden_.x, .y = hidden_.y});
}

void Drawer::jumpOut() const {
    // Setting the position alone would not count as a slide out, and the next slideIn could then
    // do nothing.
    object_->setPosition(hidden_);
    slideOut(0);
}

}  // namespace tolvo::workshop
