#include "car/document/car_folder.h"
#include "car/document/saved_cars.h"
#include "tests/journeys/support/sharing_test.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "tests/journeys/support/workshop_play.h"

namespace tolvo::app {
namespace {

namespace screens = ui::scene_info;

class SharingJourney : public SharingTest {
protected:
    // The folders are set before the start, since the game that starts is to read and save in this
    // child's home.
    void playAs(const std::string& child) {
        options.folders = Folders::under(home.path() + "/" + child);
        startOnline();
    }

    /// From the home screen to level select. Free building opens once a course has been looked at.
    static void buildACar() {
        press("start", screens::kSelect);
        press("thumb.png", screens::kDraw);
        play::openPalette();
        play::pressHome();
        waitForScreen(screens::kSelect);
        press("add", screens::kDraw);
        play::openPalette();
        play::buildSmallCar();
        play::stepOn();
        play::pressGo();
        waitForScreen(screens::kLevelSelect);
    }

    static car::CarFolder onlyCar() { return car::CarFolder::saved(car::SavedCars().list().at(0).name); }

    static int piecesOnScreen() {
        int count = 0;
        forEachInTree(stage(),
                      [&count](DisplayObject& object) { count += dynamic_cast<car::Piece*>(&object) ? 1 : 0; });
        return count;
    }
};

TEST_F(SharingJourney, ACarBuiltByOneChildIsWatchedDownloadedAndDrivenByAnother) {
    playAs("ann");
    buildACar();
    // onlyCar() looks in the home of whoever plays now, so the first child's files are read here
    // and kept for the comparison after the download.
    const sharing::CarFiles built = sharing::filesIn(onlyCar().path);
    ASSERT_EQ(built.size(), 4);
    press("back", screens::kSelect);
    goHome();
    enterSharing();
    chooseTab("own");
    tapCar(onlyCar().name());
    finishPreview(kUploadButton);

    playAs("ben");
    ASSERT_TRUE(car::SavedCars().list().empty());
    enterSharing();
    sim::tapOn("replay car 1");
    EXPECT_TRUE(sim::waitUntil([] { return piecesOnScreen() == 3; }));
    sim::tapOn("ui7-icon-x.png");
    sim::waitMs(300);

    // Shared cards go by the service's id, here 1 for its first car; the own card above went by
    // the folder's name.
    tapCar("1");
    finishPreview(kDownloadButton);
    EXPECT_TRUE(sharing::filesIn(onlyCar().path) == built);

    tapCar("1");
    press("ui2-star.png", screens::kLevelSelect);
    press("level 1", screens::kBuild);
    play::waitForLevel();
    const play::Run run = play::playSolution(play::solutionOf(1));
    EXPECT_TRUE(run.isWon()) << run;
}

}  // namespace
}  // namespace tolvo::app
