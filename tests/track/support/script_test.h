#pragma once

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "level_doc/load_level.h"
#include "level_doc/runtime.h"
#include "tests/car/support/driving_test.h"
#include "track/script/custom_class_parser.h"

namespace tolvo::track {

/// A test with a car parked on the road at x = 0, among track pieces whose scripts it can run.
class ScriptTest : public car::DrivingTest, private LevelOutcome {
protected:
    /// A height at which a piece meets nothing.
    static constexpr double kSky = 500;

    ScriptTest();
    ~ScriptTest() override { parser.reset(); }

    /// A prop of the track's, with its body.
    level_doc::LDSprite& place(const std::string& name, Vec2 position, level_doc::ActionScript scripts = {},
                               Vec2 scale = {1, 1});
    /// A beam in the sky with this "onLoad" script, which has run when this returns.
    level_doc::LDSprite& runOnBeam(const std::string& script);
    /// A sensor on the road, which runs the script when the car first touches it.
    level_doc::LDSprite& placeOnRoad(double x, const std::string& script);
    /// Starts a run of the pieces placed so far.
    void go();

    car::PhysicsCar& car;
    LevelContext level;
    std::vector<Handle<DisplayObject>> pieces;
    Owned<CustomClassParser> parser;
    /// What the scripts have told their host: "quiet", "pause", "fail" and "finish 3".
    std::vector<std::string> told;

private:
    void pause() override { told.emplace_back("pause"); }
    void fail() override { told.emplace_back("fail"); }
    void finish(int stars) override { told.push_back(fmt::format("finish {}", stars)); }

    level_doc::Runtime runtime_;
};

}  // namespace tolvo::track
