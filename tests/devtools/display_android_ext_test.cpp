/*
 * Checks that snapshots and captures keep file copies on Android and do without them elsewhere.
 * Under the Android profile a snapshot is painted, saved after a short delay, emptied, and drawn
 * again from its copy on resume. Counting the files in one temporary folder follows the copies
 * from their making to their removal. The second fixture makes similar calls under another
 * platform and expects no folder at all.
 */
#include "devtools/library/display_android_ext.h"

#include <gmock/gmock.h>

#include "engine/device/device_info.h"
#include "engine/display/display.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "foundation/helpers/display_tree.h"
#include "tests/engine/support/pixels.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools::display_android_ext {
namespace {

// Snapshots and captures put their copies in this one folder, so a count covers both kinds.
const FilePath kCopies{std::string(kFolder), BaseDir::Temporary};

int copyCount() {
    // A folder that cannot be listed counts as empty, so the count also works before the first
    // copy is written.
    return static_cast<int>(files().list(kCopies).value_or(std::vector<FolderEntry>{}).size());
}

/// Paints a red square into the snapshot's middle.
void paint(CachedSnapshot& snapshot) {
    display::newRect(snapshot.canvas(), {}, {100, 100}).fillColor = {1, 0, 0, 1};
    snapshot.invalidateCanvas();
}

Pixel middleOf(const DisplayObject& object) {
    const Bitmap picture = display::capturePixels(object);
    return picture.at(picture.width / 2, picture.height / 2);
}

struct AndroidSnapshots : FoundationTest {
    AndroidSnapshots() : FoundationTest([](EngineOptions& options) { options.device = *deviceProfile("android"); }) {}

    // Members are built after the base class, so the device options are already in force when the
    // cache is made.
    Owned<SnapshotCache> cache = makeOwned<SnapshotCache>();
};

TEST_F(AndroidSnapshots, ASavedSnapshotShowsAtFullAlphaWhileItsCopyIsMadeAndThenAtItsOwn) {
    ASSERT_TRUE(cache->isAndroid());
    CachedSnapshot& snapshot = cache->newSnapshot(stage(), {300, 200});
    snapshot.setPosition({1000, 1000});
    EXPECT_TRUE(snapshot.name_time_unique().starts_with("tmp_for_android/"));
    EXPECT_TRUE(snapshot.name_time_unique().ends_with(".png"));
    EXPECT_EQ(cache->poolSize(), 1);
    sim::waitMs(30);
    // A new snapshot gets its first copy within 30 ms, before anything is painted or a save is
    // asked for.
    EXPECT_EQ(copyCount(), 1);

    paint(snapshot);
    snapshot.setAlpha(0.5);
    snapshot.shouldSave = true;
    snapshot.save2file();
    EXPECT_EQ(snapshot.alpha(), 1);
    sim::waitMs(10);
    snapshot.shouldSave = true;
    snapshot.save2file();  // a second request before the copy is made
    // Now 25 ms have passed since the first request but only 15 since the second, and the alpha is
    // still raised.
    sim::waitMs(15);
    EXPECT_EQ(snapshot.alpha(), 1);
    // At 35 and 25 ms the snapshot's own alpha is back. The second request came while the alpha
    // stood at 1 and must not take that for the value to restore, or 0.5 would be lost.
    sim::waitMs(10);
    EXPECT_EQ(snapshot.alpha(), 0.5);

    // The earlier request has used the flag up, so it must be set anew for each save.
    snapshot.save2file();  // without `shouldSave` nothing happens
    EXPECT_EQ(snapshot.alpha(), 0.5);
}

TEST_F(AndroidSnapshots, ASnapshotIsDrawnAgainFromItsCopyAfterAResume) {
    CachedSnapshot& snapshot = cache->newSnapshot(stage(), {300, 200});
    snapshot.setPosition({1000, 1000});
    paint(snapshot);
    snapshot.shouldSave = true;
    snapshot.save2file();
    sim::waitMs(30);
    EXPECT_THAT(middleOf(snapshot), looksLike(kRedPixel, 4));

    // The picture is lost while the app is away.
    clearChildren(snapshot.cache());
    snapshot.invalidateCache();
    // An alpha of zero proves the red is gone, so what shows after the resume has to come from the
    // copy.
    EXPECT_EQ(middleOf(snapshot).a, 0);
    engine().suspend();
    engine().resume();
    sim::runFrames(1);
    EXPECT_THAT(middleOf(snapshot), looksLike(kRedPixel, 4));
    saveScreenshot("devtools-snapshot-after-resume");

    // One that is no longer shown leaves the pool at the next resume, and its copy goes with it.
    CachedSnapshot& gone = cache->newSnapshot(stage(), {100, 100});
    sim::waitMs(30);
    EXPECT_EQ(copyCount(), 2);
    gone.removeSelf();
    // The copy is deleted at the removal itself; `whenResume` is not needed for that.
    EXPECT_EQ(copyCount(), 1);
    cache->whenResume();
    EXPECT_EQ(cache->poolSize(), 1);
}

TEST_F(AndroidSnapshots, CapturesAreReadBackFromCopiesThatGoWithThem) {
    Rect& green = display::newRect(stage(), {600, 600}, {120, 80});
    green.fillColor = {0, 1, 0, 1};
    Picture& shot = cache->capture(stage(), green);
    EXPECT_EQ(shot.size(), (Size{120, 80}));
    // A capture's copy exists as soon as the call returns, while a snapshot's is waited for.
    EXPECT_EQ(copyCount(), 1);
    EXPECT_THAT(middleOf(shot), looksLike(kGreenPixel, 4));
    shot.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(copyCount(), 0);

    // Two captures in one parent in one second keep a copy each.
    Picture& first = cache->captureBounds(stage(), {500, 500, 700, 700});
    // No time passes between the two captures and both use the stage as parent. If the file name
    // rested on parent and second alone, the later copy would replace the earlier one and the
    // count would be 1.
    cache->capture(stage(), green);
    EXPECT_EQ(copyCount(), 2);
    first.removeSelf();
    sim::runFrames(1);
    EXPECT_EQ(copyCount(), 1);
    cache->newSnapshot(stage(), {50, 50});
    sim::waitMs(30);
    // One copy belongs to the remaining capture and one to the new snapshot.
    EXPECT_EQ(copyCount(), 2);
    cache->clearCache();
    EXPECT_EQ(copyCount(), 0);
    // Clearing deletes the copies but leaves their folder in place.
    EXPECT_TRUE(files().exists(kCopies));
    EXPECT_EQ(cache->poolSize(), 0);
}

/// Every platform but Android's: on an Android screen, as another platform has it.
struct DesktopSnapshots : FoundationTest {
    DesktopSnapshots()
        : FoundationTest([](EngineOptions& options) {
              if (options.device.platform == "android") options.device.platform = "linux";
          }) {}

    Owned<SnapshotCache> cache = makeOwned<SnapshotCache>();
};

TEST_F(DesktopSnapshots, NothingIsWrittenElsewhere) {
    EXPECT_FALSE(cache->isAndroid());
    bool called = false;
    cache->callWhenAndroid([&] { called = true; });
    EXPECT_FALSE(called);
    CachedSnapshot& snapshot = cache->newSnapshot(stage(), {100, 100});
    EXPECT_TRUE(snapshot.name_time_unique().empty());
    snapshot.setAlpha(0.5);
    snapshot.shouldSave = true;
    snapshot.save2file();
    sim::waitMs(50);
    // With no copy to make, the alpha is left alone even though `shouldSave` was set.
    EXPECT_EQ(snapshot.alpha(), 0.5);
    cache->capture(stage(), snapshot);
    cache->clearCache();
    // Not even the folder is made, although a snapshot, a save and a capture were asked for.
    EXPECT_FALSE(files().exists(kCopies));
    EXPECT_EQ(cache->poolSize(), 0);
}

}  // namespace
}  // namespace tolvo::devtools::display_android_ext
