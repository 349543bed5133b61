#pragma once

#include "figures/figure_factory.h"
#include "foundation/game/camera.h"
#include "level_doc/level_doc_loader.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::devtools {

/// The camera demo: a dog on a meadow, which walks to where a finger lifts. The camera follows it, and near one
/// of the two balls zooms in, near the other out again.
class SceneTestCamera : public ui::MyScene {
public:
    static constexpr double kWalkSpeed = 10;
    /// How near a ball, on screen, the dog stops and the camera zooms.
    static constexpr double kNearBall = 300;
    static constexpr double kZoomedIn = 2;
    static constexpr double kZoomRate = 0.03;

    figures::SkeletonFigure& dog() const { return *dog_; }
    Camera& camera() const { return *camera_; }
    DisplayObject& rightBall() const { return *rBall_; }
    DisplayObject& leftBall() const { return *lBall_; }
    Vec2 speed() const { return speed_; }

private:
    void onCreate() override;
    void loadLevel(Group& world);
    void frame();
    bool onScreenTouch(const TouchEvent& event);
    bool onDogTouch(const TouchEvent& event);
    void stopDog();

    Owned<level_doc::LevelDocLoader> loader_;
    Handle<level_doc::LDBatch> hills_, trees_, grounds_;
    Handle<level_doc::LDSprite> rightFence_, leftFence_;
    Handle<figures::FigureFactory> factory_;
    Handle<figures::SkeletonFigure> dog_;
    Handle<Camera> camera_;
    Handle<DisplayObject> rBall_, lBall_;
    Vec2 speed_;
    Vec2 scaleAnchor_;
};

}  // namespace tolvo::devtools
