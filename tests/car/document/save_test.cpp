/*
 * Saves builds in simulated time and reads the results back from disk: the document, its two
 * pictures, the list of saved cars and the folders. Saving goes on over timers, so a test waits
 * before it looks, and cancelling them cuts a save short. A gate before the disk's changes lets
 * the failure tests strike at one step after another and check that a car is there whole or not at
 * all. The last tests make a body picture again from the stored document.
 */
#include "car/document/save.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "car/catalogue/config.h"
#include "car/document/loaders.h"
#include "car/document/saved_cars.h"
#include "engine/device/device.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "tests/car/support/car_folders.h"
#include "tests/car/support/car_test.h"
#include "tests/car/support/sample_build.h"
#include "tests/engine/support/pixels.h"

namespace tolvo::car {
namespace {

using testing::ElementsAre;

Pixel noise(int x, int y) {
    // The product wraps in 32 unsigned bits and the shift keeps its top 8, so the cast loses
    // nothing and neighbouring pixels differ widely. The result is the same on each run.
    const auto shade = static_cast<std::uint8_t>((x * 37 + y * 101) * 2654435761U >> 24);
    return {shade, static_cast<std::uint8_t>(255 - shade), static_cast<std::uint8_t>(x * 4), 255};
}

class Saving : public CarTest {
protected:
    static std::optional<std::string> makeBody(const std::string& name) {
        TimerManager timerMgr;
        // A value that no save gives, so a callback that never came is not mistaken for a failure,
        // which is an empty result.
        std::optional<std::string> result = "never called";
        save::createBodyThumb(timerMgr, stage(), name, [&](const auto& made) { result = made; });
        // Must come before the return: the callback writes to a local of this function, and the
        // timers belong to it too.
        sim::waitMs(100);
        return result;
    }
};

TEST_F(Saving, WritesAFolderThatOpensAsTheBuildWas) {
    Group& build = sampleBuild();
    const std::string name = saveBuild(build).value();
    EXPECT_THAT(name, testing::MatchesRegex("[0-9]{10}-[0-9a-f]{32}"));
    EXPECT_EQ(Data().loadJson("saved.data"), Json::array({{{"name", name}, {"uploaded", false}}}));
    // Saving must hand the build back to the stage, still the last child and so in front.
    EXPECT_EQ(stage().children().back(), &build);

    const CarFolder folder = CarFolder::saved(name);
    // No record was passed to saveBuild, so none is written.
    EXPECT_FALSE(files().exists(folder.record()));
    // The round trip: the saved car, opened again, must look like the build that is still on the
    // stage.
    EXPECT_EQ(looksOf(save::load(stage(), folder.document())), looksOf(build));

    const Json stored = Data().loadJson(folder.document().name).value();
    EXPECT_EQ(stored["children"][0]["gridId"], "30,21");
    // Beside the brick's corner, wherever this screen's grid has it.
    const Vec2 wheel = config::liveGrid().cornerOf({30, 21}) + Vec2{0, 50};
    EXPECT_EQ(stored["children"][3],
              Json::parse(fmt::format(R"({{"name": "equips-tire-1-3", "blockType": "wheel", "rotation": 0,
        "position": [{}, {}], "scale": [0.4, 0.4], "anchor": [0.5, 0.5], "wh": [600, 600], "contentWH": [240, 240]}})",
                                      wheel.x, wheel.y)));
    // From the left wheel to the brick's end, and from the chimney's top to a wheel's or the brick's bottom, in
    // pixels of a picture at 0.3 on a screen of a pixel a unit. On one of fewer pixels, a picture is larger, so that
    // it has the pixels to a unit of the car that the workshop shows.
    const double pixelsAUnit = carPicturePixelsAUnit();
    // Turns a length measured in a picture at 0.3 into this screen's pixels: 263 at 0.3 are about
    // 877 units of the car, which are then multiplied by the pixels to a unit.
    const auto pictured = [&](double pixelsAt03) { return pixelsAt03 / 0.3 * pixelsAUnit; };
    const Json& sizes = stored["imageWH"];
    const std::pair<const char*, Size> pictures[] = {{"thumb", {263, 187}}, {"body", {227, 127}}};
    for (const auto& [picture, size] : pictures) {
        EXPECT_NEAR(sizes[picture][0].get<double>(), pictured(size.width), 1) << picture;
        EXPECT_NEAR(sizes[picture][1].get<double>(), pictured(size.height), 1) << picture;
    }

    // A picture has a margin of 20 units all round it.
    const double margin = 20 * screen().RATIO;
    const auto at = [&](const Bitmap& picture, Vec2 pixelAt03) {
        // The margin does not grow with the car, so the 20 pixels of it in the given place are
        // taken off before scaling and this screen's margin is added after. At 0.3 pixels a unit
        // and a RATIO of 1, the place comes out unchanged.
        const Vec2 pixel = Vec2{margin, margin} + (pixelAt03 - Vec2{20, 20}) / 0.3 * pixelsAUnit;
        return picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    const Bitmap thumb = readPng(folder.thumb());
    const Bitmap body = readPng(folder.body());
    EXPECT_NEAR(thumb.width, sizes["thumb"][0].get<double>() + 2 * margin, 1);
    EXPECT_NEAR(thumb.height, sizes["thumb"][1].get<double>() + 2 * margin, 1);
    EXPECT_NEAR(body.width, sizes["body"][0].get<double>() + 2 * margin, 1);
    EXPECT_NEAR(body.height, sizes["body"][1].get<double>() + 2 * margin, 1);
    EXPECT_EQ(at(thumb, {80, 60}).a, 255) << "the chimney";
    // The same spot as in the thumb: the body starts at the brick and not at the left wheel, which
    // makes it 263 - 227 = 36 pixels narrower on the left, and 80 - 36 = 44.
    EXPECT_EQ(at(body, {44, 60}).a, 0) << "the chimney is equipment";
    EXPECT_GT(at(body, {130, 135}).r, at(body, {130, 135}).b + 50) << "the red brick";
}

TEST_F(Saving, KeepsTheNameOfAPieceWithoutAPictureAndAWidthForACarWithoutABody) {
    Group& build = stage().add<Group>();
    Piece& wheel = addLoosePiece(build, "equips-tire-1-3", {500, 500}, 0.5);
    // Without a brick there is nothing to measure, and 1 by 1 is stored because the parser drops a
    // size of zero.
    EXPECT_EQ(readCarData(CarFolder::saved(*saveBuild(build)).document())->imageWH.body, (Size{1, 1}));

    // Only the name changes; the piece keeps the picture that it was made with.
    wheel.name = "equips-tire-lost-1";
    EXPECT_EQ(readCarData(CarFolder::saved(*saveBuild(build)).document())->children.at(0).name, wheel.name);
}

TEST_F(Saving, CutShortByLeavingTheScreenLeavesNothing) {
    TimerManager timerMgr;
    save::saveToFile({timerMgr, sampleBuild(), config::liveGrid()}, [](const auto&) { ADD_FAILURE(); });
    // Long enough for the save to have begun, too short for it to end. The second wait gives a
    // timer that survived the cancelling time to show itself.
    sim::waitMs(150);
    timerMgr.cancelAll();
    sim::waitMs(200);
    EXPECT_EQ(folderCount(), 0U);
    EXPECT_TRUE(SavedCars().list().empty());
}

// OneFailure refuses a single step and lets the later ones pass. FullDisk refuses that step and
// what follows, except deleting, which needs no room.
enum class Mishap { OneFailure, FullDisk };

/// From the disk's step number `at` on. Tells whether that step was reached.
bool runWithMishap(Mishap mishap, int at, const Callback& work) {
    int step = 0;
    files().setDiskGate([&](DiskStep kind, const FilePath&) {
        // Refused steps are counted too, so the numbers stay in line with the order in which the
        // work asks.
        const int number = step++;
        if (mishap == Mishap::OneFailure) return number != at;
        return number < at || kind == DiskStep::Delete;
    });
    work();
    // The gate refers to locals of this function, so it must be gone before the return. The checks
    // that follow then run on a working disk.
    files().setDiskGate({});
    return step > at;
}

class FailingDisk : public Saving, public testing::WithParamInterface<Mishap> {
protected:
    /// Has the mishap strike at each step of `change` in turn, with one saved car, and starts the game again.
    void atEveryStep(const std::function<void(const std::string& oldName)>& change, const Callback& check) {
        bool hasStruck = true;
        // Ends with the first number that the work does not reach. That last pass runs without a
        // mishap, so what is on disk after the loop is the result of a success.
        for (int at = 0; hasStruck; ++at) {
            SCOPED_TRACE(at);
            // Each pass starts from nothing, or folders left by the one before would be counted
            // again.
            ASSERT_TRUE(files().emptyFolder({"", BaseDir::Documents}));
            const std::string oldName = saveBuild(build).value();
            hasStruck = runWithMishap(GetParam(), at, [&] { change(oldName); });
            // Stands for the next start, which finishes the deletions that the mishap held up. The
            // cars are checked after it, so it must not take one that is still listed.
            SavedCars().removeQueuedFolders();
            for (const SavedCarEntry& car : SavedCars().list()) expectWhole(CarFolder::saved(car.name));
            check();
        }
    }

    static void expectWhole(const CarFolder& folder) {
        // The sample build has five pieces. A document that cannot be read counts as none, and so
        // fails here instead of ending the test.
        EXPECT_EQ(readCarData(folder.document()).value_or(CarData{}).children.size(), 5U);
        EXPECT_TRUE(checkPng(files().read(folder.thumb()).value_or("")));
        EXPECT_TRUE(checkPng(files().read(folder.body()).value_or("")));
    }

    Group& build = sampleBuild();
};

TEST_P(FailingDisk, AnEditLeavesTheOldCarOrTheNew) {
    std::string expected;
    const auto edit = [&](const std::string& oldName) {
        OperationRecord record;
        const std::size_t alerts = device().alerts().size();
        const std::optional<std::string> saved = saveBuild(build, &record, oldName);
        // The result that the save reports decides which car must be listed afterwards: the new
        // one if it gave a name, else the old.
        expected = saved.value_or(oldName);
        if (saved) {
            EXPECT_TRUE(readRecord(CarFolder::saved(*saved).record()));
        } else {
            // A failed save tells the player once and clears away its own half-written folder,
            // leaving that of the old car.
            EXPECT_EQ(device().alerts().size(), alerts + 1);
            EXPECT_EQ(folderCount(), 1U);
        }
    };
    atEveryStep(edit, [&] { EXPECT_THAT(SavedCars().list(), ElementsAre(SavedCarEntry{expected})); });
    EXPECT_EQ(folderCount(), 1U) << "the last edit went well, so the old folder is gone";
}

TEST_P(FailingDisk, ADeleteAndTheNextStartLeaveTheCarWholeOrGone) {
    bool isRemoved = false;
    const auto remove = [&](const std::string& name) {
        isRemoved = static_cast<bool>(SavedCars().remove(name));
        SavedCars().removeQueuedFolders();
    };
    // The list must agree with what remove reported: a car may stay after a failure, but not after
    // a success.
    atEveryStep(remove, [&] { EXPECT_EQ(SavedCars().list().empty(), isRemoved); });
    EXPECT_EQ(folderCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Mishaps, FailingDisk, testing::Values(Mishap::OneFailure, Mishap::FullDisk));

TEST_F(Saving, AMissingOrDamagedBodyPictureIsMadeAgain) {
    const CarFolder folder = CarFolder::saved(saveBuild(sampleBuild()).value());
    const Size saved = checkPng(*files().read(folder.body())).value();
    // With each change to the disk refused, success shows that a good picture is used as it is and
    // not written again.
    files().setDiskGate([](DiskStep, const FilePath&) { return false; });
    EXPECT_EQ(makeBody(folder.name()), folder.name());

    // Each cannot be read, so it is made again, which the closed disk refuses.
    const std::string unreadable[] = {"no picture", pngWithTornPixels(paintBitmap(64, 64, noise))};
    for (const std::string& bytes : unreadable) {
        home.plant("documents/" + folder.body().name, bytes);
        EXPECT_EQ(makeBody(folder.name()), std::nullopt);
    }
    EXPECT_EQ(device().alerts().size(), 2U);

    files().setDiskGate({});
    // Making the picture needs a build on the stage for a while, and the count shows that it is
    // taken away again.
    const int shown = stage().numChildren();
    EXPECT_EQ(makeBody(folder.name()), folder.name());
    // Its scale is read back from the stored sizes, which are whole pixels: on a screen of few pixels, that may
    // round a pixel away.
    const Size made = checkPng(*files().read(folder.body())).value();
    EXPECT_NEAR(made.width, saved.width, 1);
    EXPECT_NEAR(made.height, saved.height, 1);
    EXPECT_EQ(stage().numChildren(), shown);
}

TEST_F(Saving, ABodyPictureFromOutsideIsBounded) {
    // The two pieces lie 40000 units apart and the stored thumb is as unreasonable. The picture
    // must not follow either: its width stops at 2000.
    home.plant("documents/data/huge/data.json",
               R"({"_mark": {"girdVersion": "3.5"}, "imageWH": {"thumb": [20000, 20000]}, "children": [
        {"name": "pasters-star-nil-37", "position": [-20000, 0]}, {"name": "pasters-star-nil-37", "position": [20000, 0]}]})");
    EXPECT_EQ(makeBody("huge"), "huge");
    EXPECT_EQ(readPng(CarFolder::saved("huge").body()).width, 2000);
    EXPECT_EQ(makeBody("missing"), std::nullopt);
    // This path would lead back to the folder that exists, but a name must be plain, so it is
    // refused like the missing one.
    EXPECT_EQ(makeBody("../data/huge"), std::nullopt);
}

}  // namespace
}  // namespace tolvo::car
