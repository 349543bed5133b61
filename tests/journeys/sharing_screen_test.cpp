#include <future>

#include <gmock/gmock.h>

#include "car/document/saved_cars.h"
#include "engine/files/files.h"
#include "engine/http/http.h"
#include "engine/screens/scene_manager.h"
#include "engine/time/timers.h"
#include "foundation/config/app.h"
#include "tests/journeys/support/sharing_test.h"
#include "tools/disk/disk.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::app {
namespace {

using namespace sharing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The cars whose pictures are on screen, in the order of their cards.
std::vector<std::string> shownCars() {
    sim::waitMs(600);
    std::vector<std::string> cars;
    for (const sim::Leaf& leaf : sim::shownLeaves()) {
        const bool isOnScreen = SCREEN_BOUNDS().contains(leaf.center());
        // What follows the first space is the car's name. A name without a space would come
        // through whole, as npos + 1 is 0.
        if (isOnScreen && leaf.image.ends_with("thumb.png")) cars.push_back(leaf.name.substr(leaf.name.find(' ') + 1));
    }
    return cars;
}

void turnPage(int by) {
    const Vec2 half{by * 700.0, 0};
    sim::drag(screen().center() + half, screen().center() - half);
    sim::waitMs(500);
    settle();
}

class SharingScreen : public SharingTest {
protected:
    void startWithSharedCars(int count) {
        startOnline();
        for (int id = 1; id <= count; ++id) service.addCar(courseCar(std::to_string(id)));
    }
};

TEST_F(SharingScreen, WithoutAServiceTheButtonShowsTheTipAndHomeGoesOn) {
    start();
    sim::tapOn("sharing");
    settle();
    EXPECT_THAT(closeTip(), StartsWith("Network Unavailable: "));
    press("start", ui::scene_info::kSelect);
}

TEST_F(SharingScreen, AnUnhandledErrorIsReportedAndTheGameGoesOn) {
    startOnline();
    expectErrors(1);
    // Thrown from a timer, the error comes up inside a frame and not in the test's own body, where
    // it would end the test.
    timers().after(stage(), 0, [] { throwError("no wheels & no road"); });
    sim::runFrames(2);
    settle();
    EXPECT_THAT(disk::read(service.folder() + "/reports/1").value_or(""),
                StartsWith("error\nSceneName: app.ui.scene_home\r\nno wheels & no road\r\n\t"));
    EXPECT_EQ(service.heard("report").at(0).headers.get("x-kesi-install_id").value_or("").size(), 32);
    enterSharing();
}

TEST_F(SharingScreen, PicturesAreFetchedPageByPageAndOnce) {
    startWithSharedCars(13);
    enterSharing();
    EXPECT_THAT(shownCars(), ElementsAre("13", "12", "11", "10", "9", "8"));
    // Six cards make a page, and the pictures of the next page are fetched ahead: 6 + 6 = 12. The
    // thirteenth follows on turning, and after turning back the count is still 13, so nothing was
    // fetched twice.
    EXPECT_EQ(service.heard("thumb.png").size(), 12);

    turnPage(1);
    turnPage(1);
    EXPECT_THAT(shownCars(), ElementsAre("1"));
    chooseTab("newest");
    EXPECT_THAT(shownCars(), ElementsAre("1")) << "the selected tab does not reload";
    turnPage(-1);
    turnPage(-1);
    EXPECT_EQ(shownCars().size(), 6);
    EXPECT_EQ(service.heard("thumb.png").size(), 13);

    goHome();
    EXPECT_TRUE(files().list({"", BaseDir::Temporary}).value().empty());
}

TEST_F(SharingScreen, ADownloadedCarIsMarkedListedAndOffersEditOrPlay) {
    startWithSharedCars(3);
    enterSharing();
    chooseTab("downloaded");
    EXPECT_THAT(shownCars(), IsEmpty());
    chooseTab("newest");

    tapCar("2");
    finishPreview("ui7-icon-x.png");
    EXPECT_THAT(car::SavedCars().list(), IsEmpty());
    for (const char* id : {"1", "2"}) {
        tapCar(id);
        finishPreview(kDownloadButton);
        EXPECT_TRUE(sim::findLeaf(std::string("mark car ") + id));
    }
    const auto saved = car::SavedCars().list();
    chooseTab("downloaded");
    // The tab lists the latest download first, the reverse of SavedCars: car 2 is saved[1] and car
    // 1 is saved[0], which the last check of this test relies on.
    EXPECT_THAT(shownCars(), ElementsAre(saved.at(1).name, saved.at(0).name));
    chooseTab("own");
    EXPECT_THAT(shownCars(), IsEmpty());

    chooseTab("best");
    EXPECT_THAT(shownCars(), ElementsAre("2", "1", "3"));
    EXPECT_EQ(sim::findLeaf("badge car 1").value().text, "1");
    EXPECT_FALSE(sim::findLeaf("badge car 3") || sim::findLeaf("mark car 3"));
    tapCar("1");
    press("ui2-star.png", ui::scene_info::kLevelSelect);
    EXPECT_EQ(dynamic_cast<ui::MyScene&>(*scenes().current()).info.dataPath, "data/" + saved[0].name);
}

TEST_F(SharingScreen, AnUploadedCarTakesNoMoreTapsAndAFailedOneCanBeTriedAgain) {
    startOnline();
    saveOwnCar("mine", courseCar("1"));
    saveOwnCar("blank", {});
    enterSharing();
    chooseTab("own");
    tapCar("blank");
    EXPECT_FALSE(sim::findLeaf("preview"));

    // With this prefix the upload fails. The old one is kept to be put back, so that the second
    // try differs from the first in nothing else.
    const std::string prefix = std::exchange(APP().config.service.digestPrefix, "none");
    tapCar("mine");
    finishPreview(kUploadButton);
    EXPECT_NE(closeTip(), "");
    EXPECT_FALSE(sim::findLeaf("mark car mine"));

    APP().config.service.digestPrefix = prefix;
    tapCar("mine");
    finishPreview(kUploadButton);
    EXPECT_TRUE(sim::findLeaf("mark car mine"));
    tapCar("mine");
    EXPECT_FALSE(sim::findLeaf("preview"));

    chooseTab("newest");
    EXPECT_THAT(shownCars(), ElementsAre("1"));
    chooseTab("own");
    EXPECT_THAT(shownCars(), IsEmpty());
}

TEST_F(SharingScreen, ItCanBeLeftWhileTheServiceHasNotAnswered) {
    std::promise<void> answer;
    startWithSharedCars(2);
    // The promise is never fulfilled. Its destructor, at the end of the test body, makes the
    // shared state ready and so lets the waiting handler go before the fixture's service is torn
    // down. wait() does not throw for the broken promise, as get() would.
    service.answer("thumb.png", [awaited = answer.get_future().share()](auto&) { awaited.wait(); });
    sim::tapOn("sharing");
    ASSERT_TRUE(sim::waitUntil([] { return sim::findLeaf("replay car 1") && !scenes().isChanging(); }));

    tapCar("1");
    EXPECT_FALSE(sim::findLeaf("preview")) << "a card without its picture does nothing";
    EXPECT_TRUE(http().hasPending());
    goHome();
    EXPECT_FALSE(http().hasPending() || sim::findLeaf("spinner"));
}

}  // namespace
}  // namespace tolvo::app
