/*
 * Checks when scripts run and what they may do to each other: errors at the start, load order,
 * delays, collisions, signals and the clean end of a run. Scripts send events through
 * event_dispatcher, and the fixture's handlers write their names to heard in the order they
 * arrive. Simple cases use pieces from place(), while loadLevel() builds a small level document
 * for scripts that need named objects and a joint. A run lasts from go() to parser.reset().
 */
#include "tests/track/support/script_test.h"

namespace tolvo::track {
namespace {

using level_doc::LDSprite;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Scripts report through `event_dispatcher`.
class Triggers : public ScriptTest {
protected:
    Triggers() {
        // Dispatched events go to level.game, so it must be the same dispatcher that the handlers
        // below are registered with.
        level.game = level.signals;
        for (const char* name : {"a", "b", "once", "again", "left"}) {
            level.signals.registerHandler(name, [this, name](const SignalData&) { heard.emplace_back(name); });
        }
    }

    static std::string say(const std::string& event) { return "event_dispatcher,event=" + event; }

    /// A level of a loose "crate", pinned in the air over a "beam", each with these scripts.
    void loadLevel(const level_doc::ActionScript& ofCrate, const level_doc::ActionScript& ofBeam) {
        const auto node = [&](const char* name, const char* piece, double y) {
            // A placed piece serves only as a model: its sprite info is copied into a new record
            // and the piece is removed again.
            LDSprite& model = place(piece, {});
            auto info = std::make_shared<level_doc::SpriteInfo>(model.spriteInfo());
            model.removeSelf();
            info->uniqueName = name;
            info->texture.position = {1000, y};
            return info;
        };
        level_doc::LayerInfo layer{{"MAIN_LAYER"},
                                   {node("crate", "prop-wooden-1", 0), node("beam", "prop-wooden-4", kSky)}};
        // The weld holds the crate at y = 0, above the beam at 500, until a script removes the
        // joint.
        const level_doc::JointInfo pin{
            .uniqueName = "pin", .kind = level_doc::JointKind::Weld, .objectA = "crate", .objectB = "beam"};
        document =
            makeOwned<level_doc::LevelDocLoader>(level_doc::LevelInfo{.layers = {layer}, .joints = {pin}}, "one");
        // The objects must exist before they get their physics and can be looked up by name. The
        // scripts are set afterwards on the sprites themselves.
        document->instantiateObjects();
        document->addPhysics();
        crate = document->spriteWithUniqueName("crate");
        beam = document->spriteWithUniqueName("beam");
        crate->ldUserCustomInfo = ofCrate;
        beam->ldUserCustomInfo = ofBeam;
        // Replaces the list, which drops the removed models. The order here is the order in which
        // go() registers the two.
        pieces = {crate, beam};
    }

    std::vector<std::string> heard;
    Owned<level_doc::LevelDocLoader> document;
    Handle<LDSprite> crate;
    Handle<LDSprite> beam;
};

TEST_F(Triggers, ABadScriptStopsTheParseWithItsMessage) {
    // The numbers lie just outside their limits, such as 10001 against 10000. The whole message
    // must match, so the missing space after "is" counts, and so does the gap where an empty
    // action name stands.
    const std::pair<std::string, std::string> cases[] = {
        {"fly", "action name fly not exists, target=prop-wooden-4"},
        {"star;;stop", "action name  not exists, target=prop-wooden-4"},
        {"star,target=moon", "target moon not exist in nil (!prop-wooden-4)"},
        {"audio,name=build_jump", "audio build_jump not existed or not loaded. In nil (prop-wooden-4)"},
        {"rotate", "property speed is required, target=nil"},
        {"spine,name=", "property name is required, target=nil"},
        {"star,delay=10001", "property delay max value is 10000, and now is10001, target=nil"},
        {"seesaw,balance=-2", "property balance min value is -1, and now is-2, target=nil"},
        {"bounce,force=much", "property force is not a number: \"much\", target=nil"},
        {say(std::string(101, 'x')),
         "property event max len is 100, and now is" + std::string(101, 'x') + ", target=nil"},
        {"weather,name=hail", "weather name hail not exist!"},
    };
    for (const auto& bad : cases) EXPECT_THAT([&] { runOnBeam(bad.first); }, ThrowsMessage<Error>(bad.second));

    // The watched object is looked up when the run starts, so a wrong name fails in go() and not
    // at the first collision.
    loadLevel({{"onCollidedWith", "with=moon;star"}}, {});
    EXPECT_THAT([&] { go(); }, ThrowsMessage<Error>("OnCollidedWith target moon not exist in one"));
}

TEST_F(Triggers, LoadScriptsRunInOrderAndTheirDelaysPauseWithTheGame) {
    place("props-6", {0, kSky}, {{"onLoad", say("once") + ",delay=500;" + say("b")}, {"onLeave", ""}});
    place("props-6", {500, kSky}, {{"onLoad", say("a")}});
    go();
    // No time has passed since go(): onLoad scripts run inside it, piece by piece, and only the
    // delayed event is still due.
    EXPECT_THAT(heard, ElementsAre("b", "a"));
    level.onPause();
    sim::waitMs(1000);
    level.onResume();
    // The second spent paused does not count towards the delay. 450 ms of play are not enough, and
    // 50 more make up the 500.
    sim::waitMs(450);
    EXPECT_THAT(heard, ElementsAre("b", "a"));
    sim::waitMs(50);
    EXPECT_THAT(heard, ElementsAre("b", "a", "once"));
}

TEST_F(Triggers, TheWholeCarIsOneVisitorAndEachRunArmsAnew) {
    place("props-6", {600, kRoadY - 60},
          {{"onRoleCollied", say("once")}, {"onRepeatableCollided", say("again")}, {"onLeave", say("left")}});
    // Drives until the car is more than 600 beyond the sensor on the far side, past 1200 going
    // right or below 0 going left, so that every part of it has left.
    const auto pass = [&](int direction) {
        driveFor(car, direction, 0);
        ASSERT_TRUE(sim::waitUntil([&] { return (car.getBody().x() - 600) * direction > 600; }));
    };
    go();
    pass(1);
    pass(-1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("once", "again", "left", "again", "left"));

    // Ending the run silences the sensor. The go() below arms onRoleCollied again, so "once" is
    // heard a second time.
    parser.reset();
    pass(1);
    EXPECT_THAT(heard, IsEmpty());
    go();
    pass(-1);
    EXPECT_THAT(heard, ElementsAre("once", "again", "left"));
}

TEST_F(Triggers, ObjectsOfOneLevelActOnEachOther) {
    loadLevel({{"onLoad", "remove_joint,name=pin,delay=500"},
               {"onCollidedWith", "with=beam;destroy,target=beam;destroy,target=beam;prop,target=beam;" + say("a")}},
              {});
    // The joint goes at 500 ms and the crate drops on the beam. The second destroy and the prop
    // then name a target that is already gone, and the script must still reach its last action.
    go();
    sim::waitMs(450);
    EXPECT_NEAR(crate->y(), 0, 2);
    sim::waitMs(2000);
    EXPECT_FALSE(beam);
    EXPECT_GT(crate->y(), kRoadY - 200) << "it fell through where the beam was";
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(Triggers, ASignalCarriesItsTargetAndTheUndeclaredProperties) {
    SignalData received;
    level.signals.registerHandler(SIG_DEFAULT, [&](const SignalData& data) { received = data; });
    // With no event given, the signal goes out as SIG_DEFAULT. id and delay are properties the
    // action knows, so only coins is passed on.
    const LDSprite& sender = runOnBeam("event_dispatcher,id=7,delay=0,coins=int#3");
    EXPECT_EQ(received.target.get(), &sender);
    EXPECT_EQ(received.extension, (SignalExtension{{"coins", 3.0}}));
}

TEST_F(Triggers, AnActionMayEndTheRun) {
    // Destroys the parser from within one of its own scripts. The fixture's handler still notes
    // "a", but the rest of the script must not run.
    level.signals.registerHandler("a", [&](const SignalData&) { parser.reset(); });
    placeOnRoad(300, say("a") + ";" + say("b"));
    go();
    driveFor(car, 1, 1000);
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(Triggers, RunsLeaveNothingBehind) {
    level.view = level.grounds = stage();
    double x = 0;
    for (const char* script :
         {"rotate,speed=5", "move_left_right,speed=5", "move_up_down,speed=5", "pendulum,speed=5", "revolving_stick",
          "seesaw", "spine,name=star,play=normal,follow=true", "dark", "weather,name=snow;weather,name=rain,play=true",
          "fountain,play=true", "desert_dust,enable=1", "disappear", "star,delay=10000", "speed_up,delta=1"}) {
        place("props-6", {x += 200, kSky}, {{"onLoad", script}});
    }
    // Counted with the pieces placed but no run started, so every round must return to exactly
    // this state. The star with its long delay leaves a timer pending when the run ends.
    const EngineCounts before = engine().counts();
    const int joints = physics().jointCount();
    for (int round = 0; round < 3; ++round) {
        go();
        sim::waitMs(300);
        parser.reset();
        EXPECT_EQ(engine().counts(), before);
        EXPECT_EQ(physics().jointCount(), joints);
    }
}

TEST_F(Triggers, ActionsAreInertWithoutWhatTheyNeed) {
    // Takes away what the fixture provides; view and grounds were not set in the first place.
    level.outcome = nullptr;
    level.initGravity.reset();
    level.game.reset();
    const LDSprite& idle = runOnBeam(
        "star;stop;dead;bomb;speed_up,delta=100;water;desert_dust,enable=1;cloud;dark;camera;"
        "remove_joint,name=pin;event_dispatcher,event=a");
    sim::waitMs(400);
    EXPECT_TRUE(!car.isDead && !car.isInGoal && car.isControllable() && physics().isRunning());
    EXPECT_EQ(level.starCount, 0);
    // The beam is still the topmost child of the stage, so no scenery was drawn over it.
    EXPECT_EQ(&stage().child(stage().numChildren() - 1), &idle);
    EXPECT_TRUE(bodyOf(idle)->isSensor()) << "a bomb gives way even so";
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace tolvo::track
