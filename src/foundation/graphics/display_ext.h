#pragma once

#include <string>

#include "engine/display/display.h"
#include "foundation/helpers/display_tree.h"

// The game's additions to the engine's display functions. A sub-group is `newGroup(parent)`, cleaning a group away
// is its `removeSelf`, and a clean-up before an object's removal listens to its `removing`.
namespace tolvo::display {

/// Removes a group's children, and the object's own touch, tap and collision listeners. The object stays.
void removeAllChildren(DisplayObject& object);
/// Removes the touch, tap and collision listeners of the object and its descendants. The removal hooks stay.
void removeAllEvent(DisplayObject& object);
/// Sends a Cancelled touch of no finger to the descendants and then to the object.
void cancelAllTouchEvent(DisplayObject& object);

/// The object's place among its parent's children, from 0. Throws when it has no parent.
int getZIndex(const DisplayObject& object);

/// Moves the object by the safe area's centre.
void centerOnSceen(DisplayObject& object);
/// Lays a layer across the safe area, from `L` to `R`: it comes to stand on `CX`, and is stretched to `RW`, or
/// scaled evenly up to it when its picture must keep its shape. A layer's own place is the canvas's, which a
/// notch on one side only moves off the safe area.
enum class Span { Stretch, ScaleUp };
void spanSafeArea(DisplayObject& object, Span how = Span::Stretch);
/// Each has the size of the safe area and lies on its centre.
Rect& addFullScreenBackground(Group& parent, const std::string& imagePath);
Rect& addFullScreenColorBackground(Group& parent, Color color);
Rect& newScreenTouchArea(Group& parent);
/// A rectangle that is never seen and still takes touches.
Rect& newTouchArea(Group& parent, Vec2 center, Size size);

/// The turn and the factors that would give `object` the given ones on screen.
double worldRotationToLocalRotation(const DisplayObject& object, double rotation);
Vec2 worldScaleToLocalScale(const DisplayObject& object, Vec2 scale);
/// Those that would give it the ones of `other`.
double getLocalRotation(const DisplayObject& object, const DisplayObject& other);
Vec2 getLocalScale(const DisplayObject& object, const DisplayObject& other);
/// Those that would give it the ones of the parent of `other`.
double getLocalRotationDelta(const DisplayObject& object, const DisplayObject& other);
Vec2 getLocalScaleDelta(const DisplayObject& object, const DisplayObject& other);

/// Moves the children so that the centre of their box on screen lies on the group's origin.
void centeringDisplayGroup(Group& group);
/// Moves the group's origin to the centre of its box on screen. Nothing is seen to move.
void resetGroupCenter(Group& group);
/// `resetGroupCenter`, and then a move.
void centeringTranslateBy(Group& group, Vec2 offset);
void centeringTranslateTo(Group& group, Vec2 position);

/// Moves the object on top of `parent`, keeping its place, scale and turn on screen.
void changeParent(DisplayObject& object, Group& parent);

}  // namespace tolvo::display
