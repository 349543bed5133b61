/*
 * Checks two Json lists in the documents folder: saved.data names the cars, and delete.data the
 * folders that wait to be removed. Replacing or removing a car in the first queues its folder in
 * the second, and a start works the queue off. Either list may hold entries that make no sense as
 * cars, so the tests plant some by hand and check what is read, kept and deleted.
 */
#include "car/document/saved_cars.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "car/document/car_folder.h"
#include "engine/files/files.h"
#include "tests/car/support/car_test.h"

namespace tolvo::car {
namespace {

using testing::ElementsAre;
using testing::Field;
using SavedCarList = CarTest;

TEST_F(SavedCarList, ReadersSkipWhatWritersKeep) {
    home.plant("documents/saved.data",
               R"(["data/figure", {"name": "a", "stars": 3}, 7, {"name": "../x"}, {"name": "b"}, {"name": "c"}])");
    SavedCars cars;
    EXPECT_THAT(cars.list(), ElementsAre(SavedCarEntry{"a"}, SavedCarEntry{"b"}, SavedCarEntry{"c"}));

    ASSERT_TRUE(cars.markUploaded("a"));
    // The new car takes the place of b in the list, and b goes to the queue.
    ASSERT_TRUE(cars.add("d", "b"));
    ASSERT_TRUE(cars.remove("c"));
    ASSERT_TRUE(cars.addPaintedFigure("data/other"));
    // The figure, the number, the unusable name and the unknown field stars are all still there,
    // in their old order, though list() showed none of them.
    EXPECT_EQ(Data().loadJson("saved.data"),
              Json::parse(R"(["data/figure", {"name": "a", "stars": 3, "uploaded": true}, 7,
        {"name": "../x"}, {"name": "d", "uploaded": false}, "data/other"])"));
    EXPECT_EQ(Data().loadJson("delete.data"), Json::array({"b", "c"}));
}

TEST_F(SavedCarList, AServiceIdKeepsItsTypeAndItsDigits) {
    const auto id = [](const char* text) { return ServiceId::fromJson(Json::parse(text)).value(); };
    SavedCars cars;
    ASSERT_TRUE(cars.addDownloaded("number", id("12")));
    ASSERT_TRUE(cars.addDownloaded("text", id(R"("12")")));
    ASSERT_TRUE(cars.addDownloaded("long", id("9007199254740993")));
    // 12.0 is the same number as 12, so this car replaces the first one, while the text "12" is
    // another id and stays.
    ASSERT_TRUE(cars.addDownloaded("again", id("12.0")));

    EXPECT_EQ(cars.findById(id("12"))->name, "again");
    // This is 2 to the power of 53, and the stored id is one more. As doubles both would be the
    // same number and the wrong car would be found.
    EXPECT_FALSE(cars.findById(id("9007199254740992")));
    // Compared as raw text, since parsed Json would take 12 and 12.0 as equal.
    EXPECT_EQ(files().read({"saved.data", BaseDir::Documents}),
              R"([{"id":"12","name":"text","uploaded":true},{"id":9007199254740993,"name":"long","uploaded":true},)"
              R"({"id":12,"name":"again","uploaded":true}])");
    EXPECT_EQ(Data().loadJson("delete.data"), Json::array({"number"}));
}

TEST_F(SavedCarList, AStartRemovesOnlyPlainNamesThatAreNoLongerListed) {
    for (const char* file : {"gone/deep/x", "listed/x", "figure/x", "other/inner/x", "plain-file"}) {
        home.plant(std::string("documents/data/") + file, "x");
    }
    home.plant("documents/saved.data", R"([{"name": "listed"}, "data/figure"])");
    home.plant("documents/delete.data",
               R"(["", ".", "..", "other/inner", "listed/", 5, "missing", "listed", "figure", "gone", "plain-file"])");
    SavedCars().removeQueuedFolders();

    const auto named = [](const char* name) { return Field(&FolderEntry::name, name); };
    EXPECT_THAT(files().list({"data", BaseDir::Documents}).value(),
                ElementsAre(named("figure"), named("listed"), named("other")));
    EXPECT_TRUE(files().exists({"data/other/inner/x", BaseDir::Documents}));
    // Entries that deleted nothing leave the queue as well, so they are not tried at each start.
    EXPECT_EQ(Data().loadJson("delete.data"), Json::array());
}

TEST(CarFolder, IsFoundOnlyInAPathOfASavedCar) {
    for (const char* path : {"data/a", "data/a/", "data/a/data.json"})
        EXPECT_EQ(CarFolder::fromDataPath(path)->name(), "a");
    // A name that is empty or made of dots, a deeper path and another root are all refused.
    for (const char* path :
         {"", "data/", "data//data.json", "data/../data.json", "data/a/b", "assets/course/a/data.json"}) {
        EXPECT_FALSE(CarFolder::fromDataPath(path)) << path;
    }
}

}  // namespace
}  // namespace tolvo::car
