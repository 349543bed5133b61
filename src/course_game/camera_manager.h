#pragma once

#include "course_game/road_level.h"
#include "track/build/camera_manager.h"

namespace tolvo::course_game {

/// Holds the car left of and below the middle of the screen, and draws back as it leaves its starting height.
class CourseCamera : public track::CameraManager {
public:
    /// The road is in `view`. The clouds follow a little, and only sideways.
    CourseCamera(Group& view, RoadLevel& road, Group& clouds, DisplayObject& chassis);

    /// Gives the view the game's scene scale.
    void start();
    /// Follows the car from now on, gliding to where it has gone meanwhile.
    void startTracking();

    /// These leave the clouds alone.
    void lockX(bool isLocked) override { lockRoad(&LayerOptions::lockX, isLocked); }
    void lockY(bool isLocked) override { lockRoad(&LayerOptions::lockY, isLocked); }
    void update() override;

private:
    void lockRoad(bool LayerOptions::*axis, bool isLocked);
    void zoom();

    Handle<DisplayObject> chassis_;
    /// The chassis's y at which the road has its full size.
    double referenceY_;
};

/// The road's scale for a car that is this far above or below the reference height.
double zoomFor(double heightOff);

}  // namespace tolvo::course_game
