#pragma once

#include "engine/display/display_object.h"

namespace tolvo {

enum class ZoomMode {
    LetterBox,      ///< As large as fits inside the box.
    ZoomEven,       ///< As small as covers the box.
    ZoomStretch,    ///< The box exactly, out of proportion.
    Clamp,          ///< As LetterBox, but never larger.
    ClampToWidth,   ///< No wider than the box.
    ClampToHeight,  ///< No higher than the box.
};

struct Zoom {
    /// Factors on the object's present scale.
    Vec2 scale{1, 1};
    bool changed = false;
};

/// What `zoomObject` would do. An object without an extent is left as it is.
Zoom getObjectScaleValue(const DisplayObject& object, Size box, ZoomMode mode = ZoomMode::LetterBox);

/// Scales the object so that its size on screen suits the box.
void zoomObject(DisplayObject& object, Size box, ZoomMode mode = ZoomMode::LetterBox);

}  // namespace tolvo
