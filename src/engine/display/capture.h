#pragma once

#include "engine/display/group.h"
#include "engine/display/picture.h"

/// A capture shows one object alone, as it is turned and scaled on screen but wherever it is and whatever hides,
/// fades or clips its ancestors. It covers the content bounds, at the device's pixels to a unit.
namespace tolvo::display {

Bitmap capturePixels(const DisplayObject& object);

/// Writes a capture as a PNG; under BaseDir::Pictures, that is into the photo library.
Status save(const DisplayObject& object, const FilePath& file);

/// A capture as a new picture of the object's size on screen, at the origin of `parent`.
Picture& capture(Group& parent, const DisplayObject& object);

/// The same of all that shows in a part of the screen, or in the whole of it.
Picture& captureBounds(Group& parent, const Bounds& area);
Picture& captureScreen(Group& parent);

}  // namespace tolvo::display
