/*
 * Reads a small skeleton from JSON text, plays its animations on a figure and checks the bones'
 * poses, the parts on show and the callbacks. `newFigure` turns the text into a figure whose parts
 * are empty groups named after their attachments, so no pictures are needed. Time moves only when
 * `advance` is called; it goes through the figure's animation state to the poses and parts. The
 * last two tests damage the text and expect either an error that names the file or a figure that
 * plays.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/files/json.h"
#include "engine/skeleton/skeleton_group.h"
#include "engine/skeleton/skeleton_reader.h"
#include "engine/time/clock.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In the setup pose the arm stands at x = 100 turned by 90 degrees, so the hand, 50 along it, is
// at (100, 50) with y up. Expected values in the tests derive from these numbers.
constexpr std::string_view kWaver = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100, "rotation": 90},
            {"name": "hand", "parent": "arm", "x": 50}],
  "slots": [{"name": "back", "bone": "root"},
            {"name": "arm", "bone": "arm", "attachment": "sleeve", "blend": "additive"},
            {"name": "hand", "bone": "hand", "attachment": "open", "color": "ffffff80"}],
  "skins": {"default": {"back": {"cape": {}}, "arm": {"sleeve": {"rotation": 90}},
                        "hand": {"open": {"x": 10}, "shut": {"name": "fist"}}}},
  "events": {"tick": {"int": 7}},
  "animations": {
    "spin": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 360}]}},
             "events": [{"time": 0, "name": "tick"}, {"time": 1, "name": "tock", "int": 2}]},
    "reach": {"bones": {"hand": {"translate": [{"time": 0, "x": 100}, {"time": 1, "x": 100}]}}},
    "curves": {"bones": {"root": {"translate": [{"time": 0, "curve": "stepped"},
                                                {"time": 1, "x": 10, "curve": [0.5, 0, 1, 1]}, {"time": 2, "x": 20}],
                                  "scale": [{"time": 3, "x": 2}]}}},
    "grab": {"slots": {"hand": {"attachment": [{"time": 0.5, "name": "shut"}, {"time": 1, "name": null}],
                                "color": [{"time": 0, "color": "ffffff00"}, {"time": 1, "color": "ffffffff"}]},
                       "back": {"attachment": [{"time": 0.5, "name": "cape"}]}}},
    "still": {}
  }})";

SkeletonGroup& newFigure(std::string_view text) {
    // The file name is only a label here: the text is passed in directly, and errors are expected
    // to carry the name.
    auto& figure = stage().add<SkeletonGroup>(std::make_shared<SkeletonData>(readSkeleton(text, "waver.json")));
    figure.makeParts([](SkeletonGroup& group, const Slot&, const SlotAttachment& attachment) {
        Group& part = group.add<Group>();
        // An attachment's own "name" wins over its key, so "shut" appears as "fist" in the tests.
        part.name = attachment.name;
        return &part;
    });
    return figure;
}

class SkeletonTest : public EngineTest {
protected:
    void play(double seconds) {
        // Steps one frame at a time, rounded to whole frames, so a duration is met only to the
        // nearest frame.
        for (int frame = 0; frame < std::lround(seconds / kFrameSeconds); ++frame) figure.advance(kFrameSeconds);
    }

    // The pose can be changed through the reference. The name must be a bone of the figure, since
    // the result of the search is used at once.
    BonePose& pose(std::string_view bone) { return figure.skeleton.findBone(bone)->pose; }

    std::vector<std::string> shownParts() const {
        std::vector<std::string> names;
        // Hidden parts stay among the children, so visibility decides, and the names come out in
        // the order of the children.
        for (const DisplayObject* part : figure.children()) {
            if (part->isVisible) names.push_back(part->name);
        }
        return names;
    }

    // Must stay ahead of `state`, which is initialised from it.
    SkeletonGroup& figure = newFigure(kWaver);
    AnimationState& state = figure.state;
};

TEST_F(SkeletonTest, PartsFollowTheirBonesWithYTurnedDown) {
    const DisplayObject &sleeve = figure.child(0), &hand = figure.child(1);
    // The hand's attachment sits 10 further along the arm: 50 + 10 = 60 upwards from (100, 0),
    // which is y = -60 once y points down.
    EXPECT_NEAR(distance(hand.position(), {100, -60}), 0, 1e-9);
    EXPECT_EQ(hand.rotation(), -90);
    EXPECT_NEAR(hand.alpha(), 0.5, 0.01);
    EXPECT_TRUE(sleeve.blendMode == kBlendAdd);

    pose("arm").scale = {2, 1};
    pose("root").scale = {-1, 1};
    // Poses were set by hand, so they have to be carried to the parts. The arm's stretch makes 60
    // into 120, and the root's mirroring turns x = 100 into -100.
    figure.placeParts();
    EXPECT_NEAR(distance(hand.position(), {-100, -120}), 0, 1e-9);
    EXPECT_EQ(hand.rotation(), 90);
    // The sleeve is turned by 90 degrees against the arm, so the arm's stretch along x arrives on
    // the sleeve's y.
    EXPECT_EQ(sleeve.scales(), (Vec2{-1, 2})) << "it lies across its bone";
}

TEST_F(SkeletonTest, CurvesShapeTheWayAndWhatIsNotKeyedStays) {
    pose("root").scale = {5, 5};
    state.setAnimation(0, "curves", false);
    play(0.9);
    // The first key is stepped, so x holds 0 right up to the key at 1 s.
    EXPECT_EQ(pose("root").position.x, 0);
    play(0.6);
    // At 1.5 s the way from 10 to 20 is half over in time, but the curve [0.5, 0, 1, 1] has
    // covered only about 0.278 of it: 10 + 2.78.
    EXPECT_NEAR(pose("root").position.x, 12.78, 0.01);
    EXPECT_EQ(pose("root").scale.x, 5) << "its first key is still to come";
    play(2);
    EXPECT_EQ(pose("root").scale.x, 2);
    // The last key is at 3 s and 3.5 s have passed, so the animation, which does not loop, has
    // left its track.
    EXPECT_EQ(state.current(0), nullptr);

    pose("root").position.x = -1;
    play(0.1);
    EXPECT_EQ(pose("root").position.x, -1) << "an ended animation keys nothing";
}

TEST_F(SkeletonTest, AttachmentsAreMadeOnceAndKeptInSlotOrder) {
    state.setAnimation(0, "grab", true);
    play(0.75);
    // The cape is first made now, yet it comes before the sleeve because its slot does.
    EXPECT_THAT(shownParts(), ElementsAre("cape", "sleeve", "fist"));
    // Alpha goes from 0 to 1 in one second, so it is 0.75 here. The hidden "open" part keeps its
    // place before "fist".
    EXPECT_NEAR(figure.child(3).alpha(), 0.75, 1e-6);
    state.setAnimation(0, "grab", false);
    play(1);
    // The key at 1 s names no attachment, which leaves the hand's slot empty.
    EXPECT_THAT(shownParts(), ElementsAre("cape", "sleeve"));
    figure.skeleton.setToSetupPose();
    figure.placeParts();
    EXPECT_THAT(shownParts(), ElementsAre("sleeve", "open"));
    // Four parts for four attachments: going back and forth has hidden and shown them, not made
    // new ones.
    EXPECT_EQ(figure.numChildren(), 4);
}

TEST_F(SkeletonTest, EveryLoopSendsItsEventsAndCompletes) {
    std::string heard;
    state.onEvent = [&](int track, const SkeletonEvent& event) {
        heard += fmt::format("{}:{}{} ", track, event.name, event.intValue);
    };
    TrackEntry& entry = state.setAnimation(2, "spin", true);
    entry.timeScale = 2;
    entry.onComplete = [&] { heard += "done "; };
    play(0.4);
    // 0.4 s at double speed is 0.8 of the turn: 0.8 * 360 = 288, on top of the setup rotation of
    // 90.
    EXPECT_NEAR(pose("arm").rotation, 90 + 288, 1e-6);
    // A single step from 0.8 to 2.2 passes the ends of two loops, and both must send their events
    // and complete, in order.
    figure.advance(0.7);
    EXPECT_EQ(heard, "2:tick7 2:tock2 done 2:tick7 2:tock2 done 2:tick7 ");
}

TEST_F(SkeletonTest, MixingBlendsInAndReturnsWhatOnlyTheOldOneKeyed) {
    state.setMix("reach", "spin", 0.5);
    state.setAnimation(0, "reach", true);
    play(0.1);
    state.setAnimation(0, "spin", true);
    play(0.25);
    // Halfway through the mix of 0.5 s, "reach" still counts for half of its 100: 50 + 50.
    EXPECT_NEAR(pose("hand").position.x, 100, 1e-6);
    // "spin" is at a quarter turn after 0.25 s and counts for half of it, hence 45.
    EXPECT_NEAR(pose("arm").rotation, 90 + 45, 1e-6);
    play(0.5);
    // The mix is over and "spin" does not key the hand, so it is back at its setup x of 50.
    EXPECT_EQ(pose("hand").position.x, 50);

    state.setAnimation(0, "still", true);
    play(kFrameSeconds);
    EXPECT_EQ(pose("arm").rotation, 90) << "a pair without a mix changes at once";
    EXPECT_THROW(state.setAnimation(0, "fly", false), Error);
}

TEST_F(SkeletonTest, QueuedAnimationsWaitTheirTurn) {
    state.addAnimation(0, "spin", true, 0);
    // The delay counts from the end of the first loop of "spin", so "reach" is due at 1 + 0.5 =
    // 1.5 s, between the two checks.
    state.addAnimation(0, "reach", false, 0.5);
    play(1.45);
    EXPECT_EQ(state.current(0)->animation.name, "spin");
    play(0.1);
    EXPECT_EQ(state.current(0)->animation.name, "reach");
}

TEST_F(SkeletonTest, ACallbackMayStartAnotherAnimationOrRemoveTheFigure) {
    int later = 0;
    state.setAnimation(0, "reach", false).onComplete = [&] {
        // "still" has no keys and thus no length, so it completes in the next frame. Track 0 then
        // removes the figure, and track 1 must not call back any more.
        state.setAnimation(0, "still", true).onComplete = [&] { figure.removeSelf(); };
        state.setAnimation(1, "still", true).onComplete = [&] { ++later; };
    };
    play(1);
    ASSERT_EQ(state.current(0)->animation.name, "still");
    play(kFrameSeconds);
    EXPECT_FALSE(figure.isAlive());
    EXPECT_EQ(later, 0);
}

TEST_F(SkeletonTest, FaultsAreRefusedWithTheFilesName) {
    // Each case is a place in the JSON, the value put there and a part of the expected message. In
    // the first, "hand" does exist but is listed after the bone that names it as parent.
    const std::array<const char*, 3> cases[] = {
        {"/bones/1/parent", R"("hand")", "unknown bone \"hand\""},
        {"/bones/2/name", R"("arm")", "used twice"},
        {"/bones/1/x", "1e300", "\"x\""},
        {"/slots/1/attachment", R"("cape")", "unknown attachment"},
        {"/slots/2/color", R"("ffffffzz")", "no colour"},
        {"/skins/default/leg", "{}", "unknown slot"},
        {"/animations/spin/bones/arm/rotate/0/time", "2", "out of order"},
        {"/animations/spin/bones/arm/rotate/0/curve", "[1, 2]", "curve"},
        {"", "[]", "no bones"},
    };
    for (const auto& [place, value, fault] : cases) {
        Json root = Json::parse(kWaver);
        // A place that does not exist yet, such as the "leg" slot, is created; the empty place
        // stands for the whole document.
        root[Json::json_pointer(place)] = Json::parse(value);
        EXPECT_THAT([&] { readSkeleton(root.dump(), "waver.json"); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("waver.json"), HasSubstr(fault))));
    }
    EXPECT_THAT([] { skeletons().load({"assets/none.json"}); }, testing::ThrowsMessage<Error>(HasSubstr("none.json")));
}

TEST_F(SkeletonTest, ADamagedFileIsRefusedOrPlays) {
    const Json whole = Json::parse(kWaver);
    const Json leaves = whole.flatten();
    const Json junk = Json::parse(R"([null, true, -1, 1e-300, 1e6, "", "arm", [], [3], {}, {"time": []}])");
    int played = 0;
    for (int round = 0; round < 400; ++round) {
        // The keys of the flattened JSON are pointers to its leaves. Climbing with a chance of 0.4
        // a step also hits whole keys, animations or, now and then, the entire document.
        Json::json_pointer place(std::next(leaves.begin(), rng().integer(0, leaves.size() - 1)).key());
        while (!place.empty() && rng().unit() < 0.4) place.pop_back();
        Json damaged = whole;
        damaged[place] = junk[rng().integer(0, junk.size() - 1)];
        // Both reading and playing are covered, and only `Error` is caught, so any other exception
        // fails the test.
        try {
            SkeletonGroup& other = newFigure(damaged.dump());
            for (const Animation& animation : other.skeleton.data().animations) {
                other.state.setAnimation(0, animation.name, true);
                other.advance(0.7);
            }
            ++played;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("waver.json"));
        }
    }
    // Without this the test would also pass if every damaged file were refused.
    EXPECT_GT(played, 40);
}

}  // namespace
}  // namespace tolvo
