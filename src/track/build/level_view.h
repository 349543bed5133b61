#pragma once

#include "foundation/registries/transition_manager.h"
#include "track/build/camera_manager.h"
#include "track/build/clouds.h"

namespace tolvo::track {

/// The sky, the ground that a level lies in, and every way of looking at it. The camera follows the car, or else
/// an unseen view focus; moving the ground by itself leaves the camera where it is.
class LevelView : public Group {
public:
    LevelView();

    /// The area of the screen in which pieces are worked.
    Bounds viewBoundary;

    /// Everything with a body lies in it, or in a group on its origin.
    Group& ground() const { return *ground_; }
    CameraManager& camera() const { return *camera_; }
    Clouds& clouds() const { return *clouds_; }
    void setDimmed(bool isDimmed) { dim_->isVisible = isDimmed; }

    /// Takes the boundary and the fall-out depth from the level, as it is first laid out.
    void measure(const DisplayObject& level);
    bool hasFallenOut(const DisplayObject& object) const { return object.y() > fallOutY_; }
    /// Grows the boundary so that all of `pieces` can be reached, and shrinks it back.
    void expandBoundaryRect(const Group& pieces);
    void resumeBoundaryRect() { boundary_ = initBoundary_; }

    /// Sets the ground's scale about the screen's centre.
    void zoom(double scale);
    /// Moves the view as far as the boundary allows, and gives the move that the ground made on screen.
    Vec2 pan(Vec2 move);
    /// Moves the ground, at once, until the object stands on that point of the screen.
    void bring(const DisplayObject& object, Vec2 onScreen);
    /// Leaves the car, and glides until the object stands there.
    void glideBack(const DisplayObject& object, Vec2 onScreen);
    void follow(DisplayObject& car);

    /// Shrinks the level into the middle of the screen.
    void showOverview();
    /// From the overview: zooms back in, and travels to `start`.
    void playIntro(TransitionManager& transMgr, DisplayObject& start, Callback done);

private:
    Bounds boundaryOnScreen() const { return ground_->worldTransform().apply(boundary_); }

    Handle<Clouds> clouds_;
    Handle<DisplayObject> dim_;
    Handle<Group> ground_;
    Handle<DisplayObject> viewFocus_;
    Handle<CameraManager> camera_;

    /// In the ground's space.
    Bounds level_;
    Bounds initBoundary_;
    Bounds boundary_;
    double fallOutY_ = 0;
    /// The ground's scale before the overview.
    double prevScale_ = 1;
};

}  // namespace tolvo::track
