/*
 * Drives the gallery screen by simulated touch and checks the result in three places: the leaves
 * on screen, the files in the documents folder and the scene that comes next. A test first stores
 * its cars, with keepCars or a planted saved.data, and then visits a page. From there it taps
 * leaves by name or picture and reads the cards back with shownCars. Most steps wait for the
 * screen to settle; the ones that don't are testing a touch that comes too early.
 */
#include <nlohmann/json.hpp>

#include "car/document/car_data.h"
#include "car/document/car_folder.h"
#include "car/document/saved_cars.h"
#include "engine/device/device.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "menus/gallery/operation_preview.h"
#include "tests/menus/support/menus_test.h"

namespace tolvo::menus {
namespace {

using namespace ui::scene_info;
using Names = std::vector<std::string>;

class GalleryTest : public MenusTest {
protected:
    using MenusTest::MenusTest;

    /// The cars whose cards are on screen, in reading order.
    static Names shownCars() {
        // Keyed by y and then x, so the map's own order is reading order: a card at y 100, x 300
        // comes before one at y 200, x 50.
        std::map<std::pair<double, double>, std::string> cards;
        for (const sim::Leaf& leaf : sim::shownLeaves()) {
            // Cards centred off screen are left out, so a neighbouring page that is already on the
            // stage doesn't count.
            if (!leaf.name.starts_with("car ") || !SCREEN_BOUNDS().contains(leaf.center())) continue;
            if (leaf.image.ends_with("gallery_base.png"))
                cards[{leaf.center().y, leaf.center().x}] = leaf.name.substr(4);
        }
        Names names;
        for (const auto& [place, name] : cards) names.push_back(name);
        return names;
    }

    static void tapAndWait(std::string_view what) {
        sim::tapOn(what);
        sim::waitMs(450);
    }

    // An unreadable file makes value() throw, so the test fails instead of comparing against an
    // empty document.
    static Json document(const std::string& name) { return Data().loadJson(name).value(); }

    template <typename T>
    static T* findOnStage() {
        T* found = nullptr;
        // The walk goes on after a match, but the first match is kept. The result is null if the
        // stage holds no T.
        forEachInTree(stage(), [&](DisplayObject& object) { found = found ? found : dynamic_cast<T*>(&object); });
        return found;
    }
};

TEST_F(GalleryTest, ACarIsEditedOrDrivenFromItsPopupAndTheWayBackLeadsToItsPage) {
    keepCars({"a", "b", "c", "d", "e", "f", "g", "h"});
    visit(gallery());
    // The newest car comes first and a page holds six, so eight cars leave b and a for page two.
    EXPECT_EQ(shownCars(), (Names{"h", "g", "f", "e", "d", "c"}));
    EXPECT_FALSE(sim::findLeaf("capture switch"));
    turnPage();
    tapAndWait("car b");
    // With the popup open, back must do nothing. Only the popup's own cross closes it, and the
    // gallery stays.
    tapAndWait("back");
    tapAndWait("ui7-icon-x.png");
    EXPECT_FALSE(sim::findLeaf("ui2-star.png"));
    EXPECT_TRUE(staysOnScreen());

    tapAndWait("car b");
    sim::tapOn("ui2-star.png");
    // Driving hands on the car's folder, while editing below hands on the document inside it.
    EXPECT_EQ(arriveAt(kLevelSelect).dataPath, "data/b");
    sim::tapOn("back");
    arriveAt(kGallery);
    EXPECT_TRUE(sim::findLeaf("2 / 2"));

    tapAndWait("car a");
    sim::tapOn("ui2-editor.png");
    const ui::SceneInfo& info = arriveAt(kDraw);
    EXPECT_EQ(info.dataPath, "data/a/data.json");
    EXPECT_EQ(info.courseName, "free");
    EXPECT_EQ(info.pageNo, 2);
}

TEST_F(GalleryTest, DeletingKeepsWhatIsNoCarAndQueuesTheFolder) {
    // The list mixes cars with a plain string and a field the gallery has no use for. Both must
    // survive when the list is written again.
    home.plant("documents/saved.data", R"([{"name":"a","colour":3}, "data/figure", {"name":"b"}, {"name":"c"}])");
    home.plant("documents/data/b/thumb.png", "no picture");
    visit(gallery());
    EXPECT_EQ(shownCars(), (Names{"c", "b", "a"}));
    tapAndWait("delete switch");
    tapAndWait("delete b");
    EXPECT_EQ(shownCars(), (Names{"c", "a"}));
    EXPECT_EQ(document("saved.data"), Json::parse(R"([{"name":"a","colour":3}, "data/figure", {"name":"c"}])"));
    // Deleting only queues the name; the car's folder is still on the disk afterwards.
    EXPECT_EQ(document("delete.data"), Json::array({"b"}));
    EXPECT_TRUE(files().isFolder({"data/b", BaseDir::Documents}));

    tapAndWait("delete a");
    // No wait here: deleting the last car leaves for the home screen by itself. The string still
    // in the list is no car, so home shows no gallery button.
    sim::tapOn("delete c");
    arriveAt(kHome);
    EXPECT_FALSE(sim::findLeaf("gallery"));
}

TEST_F(GalleryTest, NeitherAQuickSecondTapNorASecondFingerDeletesAnotherCar) {
    keepCars({"a", "b", "c", "d", "e", "f", "g"});
    visit(gallery());
    tapAndWait("delete switch");
    // Both places are taken before anything is deleted. Once g is gone, f moves up into its place,
    // so the later taps at this point land on f's card.
    const Vec2 first = sim::findLeaf("delete g").value().center();
    const Vec2 other = sim::findLeaf("delete c").value().center();
    // The second finger rests on c's button during the tap on g, and its release must not delete
    // c.
    sim::down(other, 2);
    sim::tap(first);
    sim::up(other, 2);
    for (int taps = 0; taps < 5; ++taps) sim::tap(first);
    sim::waitMs(450);
    EXPECT_EQ(shownCars(), (Names{"f", "e", "d", "c", "b", "a"}));
    EXPECT_TRUE(sim::findLeaf("1 / 1"));
}

TEST_F(GalleryTest, AFailedDeleteLosesNothingAndEmptyingTheLastPageTurnsBack) {
    keepCars({"a", "b", "c", "d", "e", "f", "g"});
    visit(gallery(2));
    tapAndWait("delete switch");
    // Refuses each disk step on a file whose name begins with saved.data and lets the others
    // through. Writing delete.data would therefore succeed, yet it must not end up naming a car
    // that is still listed.
    files().setDiskGate([](DiskStep, const FilePath& path) { return !path.name.starts_with("saved.data"); });
    tapAndWait("delete a");
    EXPECT_EQ(shownCars(), Names{"a"});
    EXPECT_EQ(device().alerts().size(), 1U);
    // A missing file counts as an empty queue.
    EXPECT_TRUE(Data().loadJson("delete.data").value_or(Json::array()).empty());

    files().setDiskGate({});
    tapAndWait("delete a");
    // Car a was alone on page two, so the gallery turns back to page one with its six cars.
    EXPECT_EQ(shownCars().size(), 6U);
    tapAndWait("delete switch");
    EXPECT_FALSE(sim::findLeaf("delete b"));
    EXPECT_TRUE(sim::findLeaf("replay b"));
}

TEST_F(GalleryTest, AThousandCarsPutNoMoreOnTheStageThanThreePagesOfThem) {
    const auto objectsWith = [this](int count) {
        Json list = Json::array();
        for (int index = 0; index < count; ++index) list.push_back({{"name", std::to_string(index)}});
        home.plant("documents/saved.data", list.dump());
        // Page two has a neighbour on both sides, which is the fullest case. Eighteen cars are
        // exactly three pages of six, so a thousand may not add a single object to that.
        visit(gallery(2));
        return Engine::get().counts().objects;
    };
    EXPECT_EQ(objectsWith(1000), objectsWith(18));
}

TEST_F(GalleryTest, TheReplayFollowsTheRecordOrElseTheDocumentAndCoversTheScreen) {
    keepCars({"course", "free"});
    const car::CarFolder folder = car::CarFolder::saved("free");
    const car::CarData built = car::readCarData(folder.document()).value();
    const car::AddStep add{built.children[0].name, built.children[0].blockType, {1, 1}, {100, 200}};
    // Pieces 0 and 1 are added, 0 is deleted and 1 is moved, which leaves one piece at 700, 800.
    // Index 1 still means the second piece after the first is gone.
    const car::RecordData record{.data = {add, add, car::DeleteStep{0}, car::MoveStep{1, {700, 800}}}};
    ASSERT_TRUE(files().write(folder.record(), car::toJson(record).dump()));
    visit(gallery());

    std::vector<Vec2> stored;
    for (const car::CarPiece& piece : built.children) stored.push_back(piece.position);
    // Both cars are copies of the same course car, so the document of free also gives the places
    // expected for course, which gets no record here.
    for (const auto& [film, expected] : {std::pair{"replay course", stored}, {"replay free", {{700, 800}}}}) {
        sim::tapOn(film);
        sim::runFrames(2);
        // Two frames after opening, the cross must not work yet: the player is still looked up
        // after the ten seconds.
        sim::tapOn("ui7-icon-x.png");
        sim::waitMs(10'000);
        std::vector<Vec2> places;
        for (const DisplayObject* piece : findOnStage<car::OperationPlayer>()->children()) {
            places.push_back(piece->localToContent());
        }
        EXPECT_EQ(places, expected) << film;
        // A tap on back must not reach the gallery under the preview; the cross, which works by
        // now, closes it.
        sim::tapOn("back");
        EXPECT_TRUE(staysOnScreen());
        tapAndWait("ui7-icon-x.png");
        EXPECT_FALSE(findOnStage<OperationPreview>());
    }
    EXPECT_EQ(OperationPreview::checkDataFile(folder.document()).value().size(), stored.size() + 1);
    EXPECT_TRUE(OperationPreview::checkDataFile(car::CarFolder::saved("none").record()).value().empty());
}

class TabletGalleryTest : public GalleryTest {
protected:
    TabletGalleryTest() : GalleryTest("tablet") {}
};

TEST_F(TabletGalleryTest, OnlyTheSwitchThatIsOnStandsInTheCorner) {
    keepCars({"a"});
    visit(gallery());
    // Both places are read while neither switch is on. The one that is turned on must stand in the
    // corner alone, and turning it off must restore both places.
    const Vec2 corner = sim::findLeaf("delete switch").value().center();
    const Vec2 beside = sim::findLeaf("capture switch").value().center();
    for (const auto& [on, off] : {std::pair{"capture switch", "delete switch"}, {"delete switch", "capture switch"}}) {
        tapAndWait(on);
        EXPECT_EQ(sim::findLeaf(on).value().center(), corner);
        EXPECT_FALSE(sim::findLeaf(off));
        tapAndWait(on);
        EXPECT_EQ(sim::findLeaf("ui2-camera-1.png").value().center(), beside);
        EXPECT_EQ(sim::findLeaf("ui2-delete-1.png").value().center(), corner);
    }
}

TEST_F(TabletGalleryTest, TheCameraSavesTheCarOnWhiteWhileNoTouchGetsThrough) {
    keepCars({"a"});
    visit(gallery());
    tapAndWait("capture switch");
    sim::tapOn("capture a");
    // This tap falls while the photo is being taken, so it must not leave the gallery.
    sim::tapOn("back");
    sim::waitMs(1800);
    EXPECT_TRUE(sim::findLeaf("photo"));
    // The photo is still up after 1800 ms and gone after 2000 ms.
    sim::waitMs(200);
    EXPECT_FALSE(sim::findLeaf("photo"));
    EXPECT_TRUE(staysOnScreen());

    const FilePath library{"", BaseDir::Pictures};
    const auto photos = files().list(library).value();
    ASSERT_EQ(photos.size(), 1U);
    const Bitmap photo = readPng(library / photos[0].name);
    const Pixel white{255, 255, 255, 255};
    EXPECT_EQ(photo.width, 1536);
    EXPECT_EQ(photo.height, 2048);
    // A pixel near the edge shows the white ground, and the one at half of 1536 by 2048 must show
    // something of the car.
    EXPECT_EQ(photo.at(5, 5), white);
    EXPECT_NE(photo.at(768, 1024), white);
}

}  // namespace
}  // namespace tolvo::menus
