#include "devtools/library/camera_draggable.h"

#include <algorithm>

#include "engine/display/display.h"
#include "foundation/dragging/mtouch_dragger.h"
#include "foundation/graphics/mod_color.h"

namespace tolvo::devtools::camera_draggable {

namespace {

/// Magenta at an alpha of 1/255: nobody sees it, and fingers still hit it.
constexpr std::string_view kHandleFill = "#ff00ff01";

double clamped(double value, const std::optional<double>& least, const std::optional<double>& greatest) {
    if (least && value < *least) value = *least;
    if (greatest && value > *greatest) value = *greatest;
    return value;
}

/// The handle and its dragger, which end with the camera.
class DragFocus : public Owner {
public:
    DragFocus(Group& view, std::optional<DragBounds> bounds, Vec2 start)
        : bounds_(std::move(bounds)), handle_(display::newRect(*view.parent(), view.position(), view.size())) {
        handle_->setAnchor(view.anchor());
        handle_->fillColor = hexColor(kHandleFill);
        handle_->setPosition(start);
        last_ = start;
        dragger_.addObject(*handle_);
        dragger_.addListener(*this, [this](const TouchEvent&) { followReversed(); });
    }

    Rect& handle() const { return *handle_; }

protected:
    void onEnd() override {
        dragger_.removeSelf();
        removeObject(handle_);
    }

private:
    /// The dragger has moved the handle with the finger; it goes the other way instead, within the bounds.
    void followReversed() {
        const Vec2 moved = handle_->position() - last_;
        Vec2 place = last_ - moved;
        if (bounds_)
            place = {clamped(place.x, bounds_->left, bounds_->right), clamped(place.y, bounds_->up, bounds_->down)};
        handle_->setPosition(place);
        last_ = place;
    }

    std::optional<DragBounds> bounds_;
    Handle<Rect> handle_;
    Vec2 last_;
    MTouchDragger dragger_;
};

}  // namespace

void draggable(Camera& camera, Group& view, std::optional<DragBounds> bounds, Vec2 start) {
    require(view.parent() != nullptr, "a draggable view must be on the stage");
    const DragFocus& focus = camera.attach<DragFocus>(view, std::move(bounds), start);
    camera.setFocus(focus.handle());
}

}  // namespace tolvo::devtools::camera_draggable
