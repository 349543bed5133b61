/*
 * Checks how a figure is built from a skeleton, its pictures and the settings in its slot names,
 * and how it then moves, casts shadows and obeys the events of its animations. A fixture writes a
 * small dog into a scratch folder, and the engine is started on that folder so that the tests see
 * these pictures instead of the shipped ones. Figures come from load_spine, a FigureFactory or
 * newRole, and runFrames or waitMs lets time pass for them. The last test goes back to the shipped
 * figures and drives them by hand with spineUpdate.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "figures/figure_parts.h"
#include "figures/game_role.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::figures {
namespace {

using sim::runFrames;
using sim::waitMs;
using testing::ElementsAre;

// The slots differ in their settings, with hide set to 1, 2, 4 or left out. The turn animation
// rotates the root by 60 degrees in one second, which is the measure of motion below. Only body's
// attachment gives a size, so a width of 30 in a result points to the skeleton.
constexpr std::string_view kSkeleton = R"({
  "bones": [{"name": "root", "x": 300}],
  "slots": [{"name": "name_body_draw_1_movable_1_body_1", "bone": "root", "attachment": "dot"},
            {"name": "name_tail_hide_1_custom_1", "bone": "root", "attachment": "dot"},
            {"name": "name_ear_hide_2", "bone": "root", "attachment": "dot"},
            {"name": "name_pin_hide_4", "bone": "root", "attachment": "dot"}],
  "skins": {"default": {"name_body_draw_1_movable_1_body_1": {"dot": {"width": 30, "height": 30}},
                        "name_tail_hide_1_custom_1": {"dot": {}}, "name_ear_hide_2": {"dot": {}},
                        "name_pin_hide_4": {"dot": {}}}},
  "animations": {
    "turn": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1, "angle": 60}]}}},
    "blink": {"events": [{"time": 0, "name": "action_show"}, {"time": 0.1, "name": "action_fade_out", "int": 500},
                         {"time": 0.2, "name": "wink"}, {"time": 1, "name": "action_hide"}]},
    "bark": {"events": [{"time": 0, "name": "audio_gemel|bg_end"}, {"time": 0.05, "name": "audio_unheard"}]}}})";

/// One dog of four parts, in every form that a figure can take.
class DogFiles {
protected:
    DogFiles() {
        const std::string dot = encodePng(Bitmap(8, 8, {255, 255, 255, 255}));
        std::string table;
        // The pictures are 8 pixels wide but listed as 20, so a part of width 20 shows that the
        // listed size was used. The first entry opens the JSON object with a brace, and later ones
        // are joined to it with commas.
        for (const char* picture :
             {"shape/spot/images/dot", "shape/dog/big_spot/images/dot", "shape_ext/dog/big_spot/outlines2/dot"}) {
            resources.plant(fmt::format("assets/spine/{}.png", picture), dot);
            table += fmt::format(R"({}"assets/spine/{}.png": [20, 20])", table.empty() ? "{" : ",", picture);
        }
        resources.plant("assets/image_info.json", table + "}");
        // bald gets a skeleton but no picture, for a load that has to fail although its skeleton
        // file exists.
        for (const char* folder : {"spot", "dog/big_spot", "bald"}) {
            resources.plant(fmt::format("assets/spine/shape/{}/export/skeleton.json", folder), std::string(kSkeleton));
        }
        // Both sheets hold one frame of 4 by 4, so a width of 4 marks a part that was cut from a
        // sheet.
        for (const char* sheet : {"thumb", "shadows"}) {
            const std::string stem = fmt::format("assets/spine/shape_sprites/dog/big_spot/{}/big_spot", sheet);
            resources.plant(stem + ".png", dot);
            resources.plant(stem + ".json", R"({"frameIndex": {"dot": 1}, "sheet": {"sheetContentWidth": 8,
                "sheetContentHeight": 8, "frames": [{"x": 0, "y": 0, "width": 4, "height": 4}]}})");
        }
        // The audio test needs real sounds, so a link brings in the shipped folder.
        std::filesystem::create_directory_symlink(Folders::standard().resources + "/assets/audios",
                                                  resources.path() + "/assets/audios");
    }

    ScratchFolder resources;
};

// DogFiles stands first because bases are built in the order they are listed: the folder must be
// filled before UiTest's constructor is handed its path. Destruction runs the other way round, so
// the folder object also outlives UiTest.
class FigureTest : protected DogFiles, public ui::UiTest {
protected:
    FigureTest() : UiTest([this](EngineOptions& options) { options.folders.resources = resources.path(); }) {}

    static double turnOf(SkeletonFigure& figure) { return figure.findBone("root")->pose.rotation; }

    GameContext ctx;
};

/// Each part as its name, the width of its picture and "+" for a shadow.
std::string describe(const SkeletonFigure& figure) {
    // The plus is given only when the shadow is the part's first child, so a shadow at another
    // place reads as none. A part without a picture gets width 0, whereas a part that was left out
    // is missing from the text.
    std::string text;
    for (const FigurePart* part : figure.parts()) {
        text += fmt::format("{}:{}{} ", part->name, part->tiedImage ? part->tiedImage->width() : 0,
                            part->tiedShadow && part->indexOf(*part->tiedShadow) == 0 ? "+" : "");
    }
    return text;
}

TEST(PartSettingsTest, ReadsThePairsOfASlotName) {
    using Values = decltype(PartSettings::values);
    // A pair is two words joined by one underscore. In the third name, a is followed by two
    // underscores and odd has no partner left, which leaves b=c and d=e. Where no name key
    // results, the whole slot name is the unique name, as for name_, whose value is missing.
    const std::tuple<const char*, const char*, Values> cases[] = {
        {"name_wheel_hide_4", "wheel", {{"name", "wheel"}, {"hide", "4"}}},
        {"equips-guanzi-guanzi2", "equips-guanzi-guanzi2", {}},
        {"_a__b_c d_e_odd", "_a__b_c d_e_odd", {{"b", "c"}, {"d", "e"}}},
        {"name_", "name_", {}},
    };
    for (const auto& [slotName, uniqueName, values] : cases) {
        EXPECT_EQ(PartSettings::parse(slotName).uniqueName(), uniqueName);
        EXPECT_EQ(PartSettings::parse(slotName).values, values);
    }
}

TEST_F(FigureTest, ThePathDecidesHowPartsAreDrawn) {
    const FilePath painting{"data/dog_big_spot_1700", BaseDir::Documents};
    ASSERT_TRUE(files().makeFolders(painting));
    for (const char* layer : {"body_1.png", "body_2.png"}) {
        ASSERT_TRUE(files().write(painting / layer, encodePng(Bitmap(2, 2))));
    }
    // The same slots give a different result for each kind of path. The pin, with hide 4, is there
    // for spot but absent for dog/big_spot, and select drops the ear as well. For the painted dog,
    // body takes its 30 from the skeleton's attachment and not from the 2 pixels of the layers
    // written above.
    const std::pair<const char*, const char*> cases[] = {
        {"spot", "body:20 tail:0 ear:20 pin:20 "},
        {"dog/big_spot", "body:20 tail:20 ear:20 "},
        {"select/dog/big_spot", "body:20 tail:20 "},
        {"outline/dog/big_spot", "body:20 tail:0 ear:0 pin:0 "},
        {"thumb/dog/big_spot", "body:4+ tail:4 ear:4+ pin:4+ "},
        {"data/dog_big_spot_1700", "body:30+ tail:20 ear:20+ pin:20+ "},
    };
    for (const auto& [path, parts] : cases) EXPECT_EQ(describe(*load_spine::create(stage(), path).role), parts) << path;
}

TEST_F(FigureTest, PartsAreFoundByTheirSettingsAndFiguresShareTheirData) {
    const SkeletonFigure& dog = *load_spine::create(stage(), "spot").role;
    EXPECT_THAT(dog.getBody(), ElementsAre(dog.objectByUniqueName("body")));
    EXPECT_EQ(dog.getBinding(), dog.objectsByKey("hide"));
    EXPECT_THAT(dog.setting.listByKeyValue("hide", "2"), ElementsAre(testing::Key("ear")));
    EXPECT_FALSE(dog.setting.equalTo("nose", "hide", "2"));
    // Comparing addresses proves that both figures use one data object; equal contents would not
    // be enough.
    EXPECT_EQ(&dog.skeleton.data(), &load_spine::create(stage(), "spot").role->skeleton.data());
}

TEST_F(FigureTest, AFailedLoadLeavesNothingBehind) {
    const EngineCounts before = engine().counts();
    // The paths fail for different reasons: nobody has no files, bald has no picture, and the two
    // data paths name no painted folder. Both ways of creation must throw and give back whatever
    // they had created by then, which the counts reveal.
    for (const char* path : {"nobody", "bald", "data/dog", "data/dog_big_spot_9"}) {
        EXPECT_THROW(load_spine::create(stage(), path), Error) << path;
        EXPECT_THROW(newRole(ctx, stage(), path, 1), Error) << path;
    }
    EXPECT_EQ(engine().counts(), before);
}

TEST_F(FigureTest, AFactoryMovesItsFiguresOnlyWhileItRuns) {
    auto& factory = stage().add<FigureFactory>();
    SkeletonFigure& dog = load_spine::create("spot", factory);
    EXPECT_EQ(factory.numChildren(), 1);
    dog.setAnimationByName(0, "turn", true);

    // The dog turns by one degree a frame.
    const std::pair<Callback, double> steps[] = {
        {[] {}, 0},
        {[&] { factory.start(); }, 4},
        {[&] { factory.setPause(true); }, 4},
        {[&] { factory.setPause(false); }, 9},
        {[&] { factory.stop(); }, 9},
        {[&] { factory.start(); }, 13},
        {[&] { factory.setTimeScale(1); }, 23},
        {[&] { factory.removeDancer(dog); }, 23},
    };
    for (const auto& [act, turn] : steps) {
        act();
        runFrames(5);
        EXPECT_NEAR(turnOf(dog), turn, 1e-6);
    }
}

TEST_F(FigureTest, AFactoryHandsItsFiguresOnOrLetsThemGo) {
    auto& first = stage().add<FigureFactory>();
    auto& second = stage().add<FigureFactory>();
    const FigurePaths paths = FigurePaths::of("spot");
    const Handle<SkeletonFigure> dog = first.createSpine(paths.roleJsonFile, paths.imagePath);
    dog->setAnimationByName(0, "turn", true);
    first.start();
    second.start();
    // Both factories are running here. Had first kept its hold on the dog, two updates a frame
    // would turn it past the 4 degrees that one factory reaches in five frames.
    first.transferTo(second);
    runFrames(5);
    EXPECT_NEAR(turnOf(*dog), 4, 1e-6) << "one factory alone moves it";

    // Given a new parent, clean lets the figure live on there without moving it any more. The
    // later clean without a parent removes the figure, and the Handle turns false instead of
    // dangling.
    second.clean(&stage());
    runFrames(5);
    EXPECT_EQ(dog->parent(), &stage());
    EXPECT_NEAR(turnOf(*dog), 4, 1e-6);
    first.addSpine(*dog);
    first.clean();
    EXPECT_FALSE(dog);
}

TEST_F(FigureTest, AShadowGoesBehindAPartThatCastsOne) {
    resources.plant("assets/spine/shape_ext/big_spot/shadows/dot.png", encodePng(Bitmap(8, 8)));
    const SkeletonFigure& dog = *load_spine::create(stage(), "dog/big_spot").role;
    const auto part = [&dog](const char* name) -> FigurePart& { return *dog.objectByUniqueName(name); };
    // The shadow is larger than the given 30 by 20 by 50 on both axes, which makes 80 by 70.
    EXPECT_EQ(createShadow(dog, part("body"), {30, 20})->size(), (Size{80, 70}));
    EXPECT_EQ(createShadowBySpriteSheet(dog, part("ear"))->position(), (Vec2{5, 5}));
    EXPECT_FALSE(createShadow(dog, part("tail"), {30, 20}) || createShadowBySpriteSheet(dog, part("tail")));
    EXPECT_EQ(describe(dog), "body:20+ tail:20 ear:20+ ");
}

TEST_F(FigureTest, ARoleIsCentredAndObeysItsFiguresEvents) {
    AnimatedRole& role = newRole(ctx, stage(), "spot", 1);
    EXPECT_EQ(role.contentBounds().center(), Vec2{});
    EXPECT_FALSE(role.isVisible);

    std::vector<std::string> heard;
    const PlayOptions options{.onEvent = [&](int, const SkeletonEvent& event) { heard.push_back(event.name); }};
    // The calls that follow must take this handler's place before a frame runs, or it fails the
    // test.
    role.playAnim("blink", {.onEvent = [](int, const SkeletonEvent&) { FAIL() << "a later call takes the events"; }});
    role.playAnim("blink", options);
    role.playAnim("turn", {.trackIndex = 1, .onEvent = options.onEvent});
    // One frame to get going, six to reach the fade-out at 0.1 seconds and fifteen more for 250 of
    // its 500 milliseconds, hence the alpha of 0.5 below.
    runFrames(1 + 6 + 15);
    EXPECT_TRUE(role.isVisible);
    // Pausing the context freezes the fade but not the skeleton, which goes on to action_hide at 1
    // second and so hides the role. The role acts on the action events itself and does not pass
    // them to onEvent, so wink is all that is heard.
    ctx.onPause();
    waitMs(1000);
    EXPECT_NEAR(role.alpha(), 0.5, 0.04);
    EXPECT_FALSE(role.isVisible);
    EXPECT_THAT(heard, ElementsAre("wink"));

    role.resetAnim(1);
    EXPECT_EQ(role.spine().child(0).rotation(), 0);
}

TEST_F(FigureTest, AudioEventsPlayOneOfTheirSoundsAndAMissingOneIsOnlyLogged) {
    ctx.name = "car";
    ui::soundLoader().dynamicLoadSounds("car");
    int loops = 0;
    testing::internal::CaptureStderr();
    // One bark lasts 0.05 seconds, or three frames, so the 29 frames after the first complete nine
    // rounds and end just short of the tenth. The context's name becomes the prefix car_ of the
    // sounds, and the bar in the event separates the names to choose from.
    newRole(ctx, stage(), "spot", 1).playAnim("bark", {.loops = true, .onComplete = [&] { ++loops; }});
    runFrames(1 + 29);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot find sound car_unheard"));
    EXPECT_EQ(loops, 9);
    EXPECT_FALSE(ui::soundLoader().findTargetChannel("car_gemel").empty());
    EXPECT_FALSE(ui::soundLoader().findTargetChannel("car_bg_end").empty());
}

TEST_F(FigureTest, ARoleRemovedByItsOwnAnimationCleansUp) {
    const EngineCounts before = engine().counts();
    Group& parent = stage().add<Group>();
    AnimatedRole& role = newRole(ctx, parent, "spot", 1);
    bool wasActionEnded = false;
    role.addAction(kSysInterruptable,
                   {.mainFunc = [](Action&) {}, .destroyFunc = [&](Action&) { wasActionEnded = true; }});
    // The callback removes the role's parent while the role's own animation is still being
    // updated. At 200 times the speed, the turn of one second ends within the five frames.
    role.playAnim("turn", {.loops = true, .timeScale = 200, .onComplete = [&] { parent.removeSelf(); }});
    runFrames(5);
    EXPECT_TRUE(wasActionEnded);
    EXPECT_EQ(engine().counts(), before);
}

using ShippedFigureTest = ui::UiTest;

TEST_F(ShippedFigureTest, EveryFigureLoadsAndMoves) {
    GameContext ctx;
    const std::string folder = Folders::standard().resources + "/" + shapeFolder();
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::follow_directory_symlink)) {
        if (entry.path().filename() != "skeleton.json") continue;
        // Two steps up drop skeleton.json and its export folder. The cut by length then needs
        // folder to be the exact beginning of the entry's path, and leaves the path of the figure.
        const std::string path = entry.path().parent_path().parent_path().string().substr(folder.size());
        AnimatedRole& role = newRole(ctx, stage(), path, 1);
        // newRole hands out a hidden role, so it is shown here by hand instead of by an
        // action_show event.
        role.isVisible = true;
        ++count;

        bool hasMoved = false;
        const Bounds atRest = role.contentBounds();
        for (const Animation& animation : role.spine().skeleton.data().animations) {
            role.playAnim(animation.name, {.loops = true});
            // The step grows with the duration, so long and short animations are sampled at the
            // same ten fractions of their length. One change of bounds in any of them is enough
            // for the figure.
            for (int step = 0; step < 10; ++step) {
                role.spine().spineUpdate(animation.duration * 65);
                hasMoved = hasMoved || role.contentBounds() != atRest;
            }
        }
        EXPECT_TRUE(hasMoved) << path;
    }
    // With an empty folder the loop would check nothing and the test would still pass, hence the
    // lower bound.
    EXPECT_GE(count, 23);
}

}  // namespace
}  // namespace tolvo::figures
