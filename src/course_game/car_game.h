#pragma once

#include <memory>

#include "car/document/car_folder.h"
#include "car/physics/physics_car.h"
#include "course_game/camera_manager.h"
#include "figures/game/base_game.h"
#include "track/build/clouds.h"
#include "track/build/sound_manager.h"
#include "track/script/custom_class_parser.h"
#include "ui/screens/popup.h"

namespace tolvo::course_game {

/// What the game asks of its screen. Of the screen's `info` it reads `carGroup` and `levelID`.
class CourseHost : public ui::MyScene {
public:
    virtual car::CarFolder carFolder() const = 0;
    /// The car has halted at the goal.
    virtual void finish() = 0;
    /// Shows the choices for a paused game over `parent`.
    virtual void showPause(Group& parent, const ui::PopupOptions& entrance) = 0;
    /// The same, for a game that the system suspended: there edit restarts, and replay only closes the popup (and
    /// lets the game go on, since nothing else would).
    virtual void showSuspendedPause(Group& parent) = 0;
};

/// The side-scrolling game: the child's car drives towards the side on which a finger is held, past a gift box,
/// to the goal. Nothing on its roads can fail. docs/course_game.md has the whole picture.
class CarGame : public figures::BaseGame {
public:
    static constexpr const char* kName = "car";

    /// Its screen must be a CourseHost.
    explicit CarGame(figures::GameHost host);

    /// All of these throw after `exit`.
    track::LevelContext& ctx() const { return static_cast<track::LevelContext&>(context()); }
    car::PhysicsCar& playerCar() const { return *car_; }
    RoadLevel& road() const { return *road_; }
    CourseCamera& camera() const { return *camera_; }

    /// It drives without a sound; only its horn and sirens are heard.
    const std::shared_ptr<track::SignalSoundManager>& sounds() const { return sounds_; }
    bool gameFinished() const { return gameFinished_; }

    /// Until this the camera stands still.
    void startTracking() const;

private:
    void onCreate() override;
    void onStart() override;
    void onPause() override;
    void onResume() override;
    void onSystemSuspend() override;
    /// The child goes on when ready, through the pause popup.
    void onSystemResume() override {}
    void onExit() override;

    void createBackground();
    void addGoalAndGift();
    void addCar();

    void touch(const TouchEvent& event) const;
    void enterFrame();
    void cutPower() const;
    void openGift();
    void reachGoal();

    CourseHost& courseHost_;
    std::shared_ptr<track::SignalSoundManager> sounds_;
    Handle<track::Clouds> clouds_;
    Handle<RoadLevel> road_;
    Handle<car::PhysicsCar> car_;
    Handle<DisplayObject> box_;
    Handle<CourseCamera> camera_;
    Owned<track::CustomClassParser> parser_;
    Connection frames_;
    Connection screenTouches_;
    double sceneScale_ = 1;
    bool gameFinished_ = false;
};

}  // namespace tolvo::course_game
