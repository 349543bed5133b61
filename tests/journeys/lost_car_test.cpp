/*
 * Checks that a disk failure or a kill in the middle of a change leaves the child with what was
 * there before or with the finished change, and nothing in between. checkEveryMishap plays a
 * change many times from the same disk image and collects what the disk holds after each mishap.
 * It then starts the game on each of these images and compares the belongings found there with the
 * two allowed states. The tests supply the way up to the change and the change itself: a save, an
 * edit, a delete, a download and a finished level.
 */
#include <gmock/gmock.h>

#include "car/document/car_folder.h"
#include "car/document/loaders.h"
#include "car/document/saved_cars.h"
#include "engine/files/digest.h"
#include "engine/texture/png.h"
#include "foundation/config/app.h"
#include "tests/journeys/support/disk_mishaps.h"
#include "tests/journeys/support/sharing_test.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_play.h"

namespace tolvo::play {
namespace {

namespace screens = ui::scene_info;

/// Longer than a save or a delete takes, whichever way it ends.
constexpr double kSettleMs = 1500;

/// What the child has: the opened levels, and each listed car as the digests of its files.
using Belongings = std::pair<int, std::vector<std::map<std::string, std::string>>>;

// Car names are left out, so the same files under a new name count as the same car. The order of
// the list does count.
Belongings belongings() {
    Belongings found{APP().config.game.openedLevelNum, {}};
    for (const car::SavedCarEntry& entry : car::SavedCars().list()) {
        auto& digests = found.second.emplace_back();
        for (const ZipEntry& file : sharing::filesIn(car::CarFolder::saved(entry.name).path)) {
            digests[file.name] = md5(file.bytes);
        }
    }
    return found;
}

/// The child has the cars "kept" and "old", and has opened two levels.
class NoLostCar : public app::SharingTest {
protected:
    NoLostCar() {
        start();
        sharing::saveOwnCar("kept", sharing::courseCar("1"));
        sharing::saveOwnCar("old", sharing::courseCar("51"));
        // InAFinish plays level 2, the newest one opened here, so that winning it has a further
        // level to open.
        APP().config.game.saveOpenedLevelNum(2);
    }

    /// `approach` starts the game and plays up to the change. The change is then made once with a kill at every step
    /// of the disk, and once more for each file or folder that it makes, with the disk full from there on.
    void checkEveryMishap(const Callback& approach, const Callback& change) {
        const DiskImage before = imageOf(home.path());
        // Each play starts from the same disk and the same seed, and the gate is in force for the
        // change alone, not for the approach. The image is taken once the gate is off again.
        const auto playWith = [&](Files::DiskGate gate) {
            restore(home.path(), before);
            options.seed = kSeed;
            approach();
            files().setDiskGate(gate_ = std::move(gate));
            change();
            files().setDiskGate(gate_ = {});
            return imageOf(home.path());
        };

        // A set keeps equal images once, which spares starting the game again on a disk already
        // seen.
        std::set<DiskImage> remains;
        // This play runs to its end while the gate collects an image at each disk step, so it
        // yields both the kills and the finished state.
        const DiskImage after = playWith(killAtEveryStep(home.path(), remains));
        RecordProperty("kills", static_cast<int>(remains.size()));
        // `left` counts down from `room` during the play and falls below zero once the disk was
        // full. With room 0 the first new file fails; the loop ends at the first play that had
        // room for them all.
        for (int room = 0, left = -1; left < 0; ++room) {
            remains.insert(playWith(fillAfter(left = room)));
            RecordProperty("fullDisks", room);
        }

        const Belongings old = atNextStart(before);
        const Belongings changed = atNextStart(after);
        // If the change made no difference, the comparison below would prove nothing.
        ASSERT_NE(old, changed);
        for (const DiskImage& image : remains) {
            SCOPED_TRACE(testing::PrintToString(namesIn(image)));
            EXPECT_THAT(atNextStart(image), testing::AnyOf(old, changed));
        }
    }

    /// Within a change: the mishaps go on.
    void startAgain() {
        launch();
        // The new game begins with its own files and no gate, so the one in force is put on again
        // and the mishaps cover this start too.
        files().setDiskGate(gate_);
        waitForScreen(screens::kHome);
    }

    void openWorkshop(const screens::Name& document) {
        start({.firstScreen = screens::draw(1, "free", document)});
        openPalette();
    }

    static void save() {
        pressGo();
        sim::waitMs(kSettleMs);
    }

private:
    /// Every play makes the same car.
    static constexpr int kSeed = 100;

    static std::vector<std::string> namesIn(const DiskImage& image) {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : image) names.push_back(name);
        return names;
    }

    // Starts the game on the given image, which may include tidying up after a mishap, and
    // requires that each listed car is whole: its thumbnail on show, its picture readable and its
    // document with pieces in it.
    Belongings atNextStart(const DiskImage& image) {
        restore(home.path(), image);
        start({.firstScreen = screens::gallery()});
        for (const car::SavedCarEntry& entry : car::SavedCars().list()) {
            const car::CarFolder folder = car::CarFolder::saved(entry.name);
            EXPECT_TRUE(sim::findLeaf(folder.thumb().name)) << entry.name;
            // A missing picture becomes an empty text, which fails the check instead of ending the
            // test.
            EXPECT_TRUE(checkPng(files().read(folder.body()).value_or(""))) << entry.name;
            EXPECT_FALSE(car::save::load(stage(), folder.document()).children().empty()) << entry.name;
        }
        return belongings();
    }

    // Holds the gate of the change being played, for startAgain to pass on; it is empty outside a
    // change.
    Files::DiskGate gate_;
};

TEST_F(NoLostCar, InASave) {
    const auto build = [this] {
        openWorkshop({});
        buildSmallCar();
        stepOn();
    };
    checkEveryMishap(build, save);
}

TEST_F(NoLostCar, InAnEditOrTheStartAfterIt) {
    const auto addSticker = [this] {
        // Opens the planted car "old", so that the save has an earlier car to replace.
        openWorkshop(car::CarFolder::saved("old").document().name);
        stepOn();
        pullPiece(cardNames().front(), {500, 500});
    };
    // The restart belongs to the change, so kills and a full disk also strike whatever the next
    // start does to the disk.
    checkEveryMishap(addSticker, [this] {
        save();
        startAgain();
    });
}

TEST_F(NoLostCar, InADeleteOrTheStartAfterIt) {
    const auto openGallery = [this] {
        start({.firstScreen = screens::gallery()});
        sim::tapOn("delete switch");
        sim::waitMs(kSettleMs);
    };
    checkEveryMishap(openGallery, [this] {
        sim::tapOn("delete old");
        sim::waitMs(kSettleMs);
        startAgain();
    });
}

TEST_F(NoLostCar, InADownload) {
    service.addCar(sharing::courseCar("2"));
    const auto openSharing = [this] {
        startOnline();
        enterSharing();
    };
    checkEveryMishap(openSharing, [] {
        tapCar("1");
        sharing::settle();
        // On a full disk the preview may not come up; then there is no button to press, and the
        // child keeps what was there.
        if (sim::findLeaf(kDownloadButton)) finishPreview(kDownloadButton);
    });
}

TEST_F(NoLostCar, InAFinish) {
    const auto enterNewestLevel = [this] {
        start();
        enterLevel(2, "data/old");
    };
    // The level must be won even when the disk fails; whether the newly opened level was kept is
    // judged at the next start.
    checkEveryMishap(enterNewestLevel, [] { EXPECT_TRUE(playSolution(solutionOf(2)).isWon()); });
}

}  // namespace
}  // namespace tolvo::play
