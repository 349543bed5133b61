#pragma once

#include "engine/display/group.h"
#include "engine/display/shape.h"

namespace tolvo::ui {

/// A clipping view that can show its edge, as an aid to laying a screen out.
class OutlinedView : public Container {
public:
    static constexpr Color kOutlineColor{0, 0.5, 1, 1};

    void showStroke(bool isShown, double strokeWidth = 10, Color color = kOutlineColor) {
        removeObject(frame_);
        if (!isShown) return;
        // Behind the content, so that what lies inside the frame is offered a finger first.
        frame_ = add<Rect>(size());
        insert(0, *frame_);
        frame_->fillColor = kTransparent;
        frame_->strokeColor = color;
        frame_->strokeWidth = strokeWidth;
    }

protected:
    using Container::Container;

private:
    Handle<Rect> frame_;
};

}  // namespace tolvo::ui
