/*
 * Builds cars in the workshop and follows the saved folders through the gallery, the replay, a
 * level and a photo. Two tests begin at a first start and reach free building by finishing a
 * course; the other two plant documents in older formats and open those. Cars are compared by
 * their looks or their piece names, taken from the live pieces before the car is saved or shown
 * elsewhere.
 */
#include "car/document/car_data.h"
#include "car/document/loaders.h"
#include "car/record/operation_player.h"
#include "engine/files/files.h"
#include "menus/gallery/operation_preview.h"
#include "tests/car/support/sample_build.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_test.h"

namespace tolvo::play {
namespace {

namespace screens = ui::scene_info;

/// From a first start, by touches alone.
class FirstCars : public WorkshopTest {
protected:
    // Free building is closed at a first start, which the missing "add" shows. The saved course is
    // what opens it, so tests that want a free car have to call this first.
    car::CarFolder buildFirstCourse() {
        start();
        press("start.png", screens::kSelect);
        EXPECT_FALSE(isShown("add"));
        press(fmt::format("course {}", ui::course::courseInfo().front().key), screens::kDraw);
        fillInCourse();
        return saveCar();
    }

    // Adds four pieces to the small car. Bricks and windows go on before the step forward,
    // stickers after it, and the colour is chosen before the brick whose name carries it. The
    // body's bounds are measured after the first slide of the scale and used up before the last
    // one.
    static car::CarFolder buildFreeCar() {
        const SmallCar car = buildSmallCar();
        slideScaleTo(0.8);
        const Bounds body = car.brick->contentBounds();
        chooseTab(Tab::Bricks);
        chooseColor("blue");
        EXPECT_TRUE(pullPiece("blocks-block-blue-10", body.at(Vec2{0.2, 0}) - Vec2{0, 85}));
        chooseTab(Tab::Windows);
        EXPECT_TRUE(pullPiece("equips-window-blue-3", body.at(Vec2{0.6, 0}) - Vec2{0, 85}));
        stepOn();
        chooseTab(Tab::Characters);
        EXPECT_TRUE(pullPiece("pasters-character-animal-lion", body.center() - Vec2{200, 350}));
        chooseTab(Tab::Letters);
        EXPECT_TRUE(pullPiece("pasters-letter-nil-t", body.center()));
        slideScaleTo(0.2);
        return saveCar();
    }

    // Starts the game again, so the gallery shows what was stored and not what the workshop still
    // held.
    void openGallery() {
        start();
        press("gallery", screens::kGallery);
    }

    // The player is itself the group that holds the replayed car. The result is null when no
    // replay is on the stage, so ask only after one has been started; if there were several, the
    // last one visited would win.
    static const Group* replayedCar() {
        const Group* player = nullptr;
        forEachInTree(stage(), [&player](DisplayObject& object) {
            if (auto* match = dynamic_cast<car::OperationPlayer*>(&object)) player = match;
        });
        return player;
    }
};

TEST_F(FirstCars, ACourseCarIsKeptWholeAndOpensFreeBuilding) {
    const car::CarFolder folder = buildFirstCourse();
    // A course car is stored with its document, thumbnail and body picture but without a record of
    // its building.
    for (const FilePath& file : {folder.document(), folder.thumb(), folder.body()}) {
        EXPECT_TRUE(files().isFile(file)) << file.name;
    }
    EXPECT_FALSE(files().exists(folder.record()));

    press("back", screens::kSelect);
    press("course free", screens::kDraw);
    EXPECT_TRUE(isShown("hint"));
    pressHome();
    waitForScreen(screens::kSelect);
}

TEST_F(FirstCars, AFreeCarIsReopenedChangedAndReplayedAsItWasSaved) {
    buildFirstCourse();
    press("back", screens::kSelect);
    press("add", screens::kDraw);
    const car::CarFolder first = buildFreeCar();
    // Read now, because the first car's folder is gone by the time the gallery has been opened
    // further down.
    const std::vector<car::OperationStep> history = car::readRecord(first.record())->data;

    openGallery();
    sim::tapOn("car " + first.name());
    sim::waitMs(1000);
    press("ui2-editor.png", screens::kDraw);
    // Four pieces from the free build and three from the small car make seven.
    ASSERT_EQ(bench().pieces().size(), 7U);
    // Looks the piece up on the bench at each call, as pieces come and go between the moves. The
    // name has to be there, since the result is used without a check.
    const auto named = [](std::string_view name) -> const car::Piece& {
        const std::vector<car::Piece*> pieces = bench().pieces();
        return **std::ranges::find(pieces, name, &car::Piece::name);
    };
    openPalette();
    movePiece(named("equips-window-blue-3"), onThePalette());
    movePiece(named("equips-tire-1-3"), {500, 1600});
    slideScaleTo(0.1);
    chooseColor("green");
    pullPiece("blocks-block-green-1", {1500, 700});
    stepOn();
    movePiece(named("pasters-character-animal-lion"), {1200, 900});
    // Taken before saving, as the reference for the replay at the end.
    const std::vector<std::string> changed = car::looksOf(*bench().buildGroup);
    const car::CarFolder second = saveCar();

    const std::vector<car::OperationStep> steps = car::readRecord(second.record())->data;
    // An equal first step and a longer list together show that the new steps were added to the old
    // record and that no new record was begun.
    EXPECT_EQ(steps.front(), history.front());
    EXPECT_GT(steps.size(), history.size()) << "the record goes on from the first build";
    EXPECT_EQ(car::SavedCars().list().size(), 2U);
    EXPECT_TRUE(files().exists(first.path));

    // Right after the second save both folders exist. The older one disappears only with the new
    // start and the visit to the gallery.
    openGallery();
    EXPECT_FALSE(files().exists(first.path));
    sim::tapOn("replay " + second.name());
    // Time for the replay to run through all its steps, as only the finished car can match the
    // saved looks.
    sim::waitMs(10'000);
    ASSERT_TRUE(replayedCar());
    EXPECT_EQ(car::looksOf(*replayedCar()), changed);
}

TEST_F(FirstCars, ACarOfEachOlderGridVersionOpensOnTheGridAndSavesAsThePresentOne) {
    // Each pair holds a whole JSON member that marks the version and a grid id in that version's
    // form. The ids are pasted in as they stand: 793 becomes a bare number, while "26,12" brings
    // its own quotes and becomes a string.
    const std::pair<const char*, const char*> versions[] = {{R"("version": 1)", "793"},
                                                            {R"("_mark": "Tag:fixed-gap")", "793"},
                                                            {R"("_mark": {"girdVersion": "3.0"})", R"("26,12")"}};
    for (const auto& [mark, gridId] : versions) {
        SCOPED_TRACE(mark);
        home.plant("documents/data/old/data.json", fmt::format(R"({{{}, "gridScale": 3.125, "children": [
            {{"name": "blocks-block-red-5", "position": [550, 988], "gridId": {}}},
            {{"name": "equips-tire-1-3", "position": [450, 1050], "scale": [0.4, 0.4]}},
            {{"name": "equips-tire-1-3", "position": [850, 1050], "scale": [0.4, 0.4]}}]}})",
                                                               mark, gridId));
        reopen(car::CarFolder::saved("old"));
        ASSERT_EQ(bench().pieces().size(), 3U);
        const car::Piece& brick = *bench().pieces().front();
        // Snapping a brick that is already on the grid leaves it where it is, so equality proves
        // that the old grid id was turned into a proper place.
        EXPECT_EQ(brick.position(), workshop::snapBrick(brick.position(), bench().grids));
        const std::vector<std::string> build = car::looksOf(*bench().buildGroup);

        stepOn();
        const car::CarFolder saved = saveCar();
        EXPECT_EQ(car::readCarData(saved.document())->gridVersion, car::GridVersion::V35);
        // Opening the converted file once more must give the same looks, or a car would drift a
        // little with each save.
        reopen(saved);
        EXPECT_EQ(car::looksOf(*bench().buildGroup), build);
    }
}

// The oldest documents name their pieces from the first set of names. Each place that shows the car must rename
// them alike, or a level gets a car with one wheel whose picture it has, and tips it over.
TEST_F(FirstCars, AFirstVersionCarKeepsItsPiecesInTheWorkshopALevelAReplayAndAPhoto) {
    const std::string stored = R"({"version": 1, "gridScale": 3.125, "children": [
        {"name": "blocks-block-red-5", "position": [550, 988], "gridId": 793},
        {"name": "equips-tire-6-2", "position": [450, 1050], "scale": [0.4, 0.4]},
        {"name": "equips-tire-6-2", "position": [850, 1050], "scale": [0.4, 0.4]}]})";
    home.plant("documents/data/old/data.json", stored);
    const car::CarFolder old = car::CarFolder::saved("old");
    // Sorted, because the places compared below may list the same pieces in another order.
    const auto namesOf = [](const Group& car) {
        std::vector<std::string> names;
        for (const car::Piece* piece : car::piecesOf(car)) names.push_back(piece->name);
        std::ranges::sort(names);
        return names;
    };

    reopen(old);
    const std::vector<std::string> shown = namesOf(*bench().buildGroup);
    ASSERT_EQ(shown.size(), 3U);
    // The old wheel name must be gone from the bench, and the three names shown here are what the
    // replay and the photo are measured against.
    EXPECT_EQ(std::ranges::count(shown, "equips-tire-6-2"), 0);

    // Level select draws the body picture that the level drives.
    ui::gotoScene(ui::scene_info::level_select(1, old.path.name));
    waitForScreen(ui::scene_info::kLevelSelect);
    sim::waitMs(1000);
    sim::tapOn("1");
    waitForLevel();
    // Two wheels show that the level found both under their new name in the picture and the
    // document; winning shows that the car also drives.
    EXPECT_EQ(trackCar().getWheels().size(), 2U);
    EXPECT_TRUE(playSolution(solutionOf(1)).isWon());

    std::vector<std::string> replayed;
    // Only a document was planted, so the replay's steps are derived from it. Steps other than
    // additions carry no piece and are passed over.
    const auto steps = menus::OperationPreview::checkDataFile(old.document());
    for (const car::OperationStep& step : steps.value()) {
        if (const auto* add = std::get_if<car::AddStep>(&step)) replayed.push_back(add->name);
    }
    std::ranges::sort(replayed);
    EXPECT_EQ(replayed, shown);

    // The photo's car is loaded into a group of its own on the stage, which is removed again once
    // the names have been compared.
    Group& photo = stage().add<Group>();
    EXPECT_EQ(namesOf(car::save::loadSimpleCar(photo, old.document())), shown);
    photo.removeSelf();
    // Renaming happens on loading alone: after all four uses the file still has to match the
    // planted text byte for byte.
    EXPECT_EQ(files().read(old.document()), stored) << "the file keeps its names";
}

}  // namespace
}  // namespace tolvo::play
