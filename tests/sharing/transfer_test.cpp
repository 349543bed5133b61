#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/files/files.h"
#include "sharing/car_download.h"
#include "tests/car/support/car_folders.h"
#include "tests/engine/support/pixels.h"
#include "tests/sharing/support/client_test.h"

namespace tolvo::sharing {
namespace {

using car::CarFolder;
using car::SavedCars;
using testing::ElementsAre;
using testing::MatchesRegex;

class CarTransfer : public ClientTest {
protected:
    /// Downloads the service's car of that id, and says whether that succeeded. One callback must run, once.
    bool download(NetworkModule& by, int id = 1) {
        // Reset for each download, so that the sum checked below belongs to this one even when the
        // test has uploaded or downloaded before.
        successes = failures = 0;
        const SharedCarItem item{.id = {std::to_string(id), true}, .tb = fmt::format("{}/thumb.png", id)};
        by.requestJson(service.filesURL(), item, done(), failed());
        settle();
        EXPECT_EQ(successes + failures, 1);
        EXPECT_FALSE(sim::findLeaf("spinner"));
        return successes > 0;
    }

    // Takes the last entry of the list as the newest car. The list must not be empty, so call this
    // only after a car has been stored.
    static CarFiles newestCar() { return filesIn(CarFolder::saved(SavedCars().list().back().name).path); }

    // The parts below are picked by index, which relies on courseCar() giving the body, the
    // document and the thumb in that order. Members are initialised in the order they are
    // declared, so `course` has to stay above them.
    const CarFiles course = courseCar("1");
    const ZipEntry body = course[0], document = course[1], thumb = course[2];
    const ZipEntry record{"record.json", R"({"data": []})"};
    // In order of file name, as filesIn() returns a folder, because the tests compare the two with
    // ==.
    const CarFiles whole{body, document, record, thumb};
};

// The second car has neither a body nor a record, so the download must cope with parts that are
// missing and must not leave empty files in their place.
TEST_F(CarTransfer, ACarComesBackWithJustTheFilesThatItHad) {
    // The service counts its ids from 1, so the first upload is fetched back as id 1 and the
    // second as id 2.
    int id = 0;
    for (const CarFiles& sent : {whole, CarFiles{document, thumb}}) {
        const std::string name = fmt::format("mine{}", ++id);
        saveOwnCar(name, sent);
        client.upload(name, {}, done(), failed());
        settle();
        EXPECT_EQ(SavedCars().list().back(), (car::SavedCarEntry{name, true}));
        EXPECT_EQ(service.heard("upload").back().headers.get("filename"), name + ".zip");
        // The archive is packed in the temporary folder under the car's name and must be gone once
        // it has been sent.
        EXPECT_FALSE(files().exists({name + ".zip", BaseDir::Temporary}));

        ASSERT_TRUE(download(client, id));
        EXPECT_TRUE(newestCar() == sent);
        // The downloaded copy gets a drawn name of its own, so it stands beside the uploaded car
        // and does not replace it.
        EXPECT_THAT(SavedCars().list().back().name, MatchesRegex("[a-zA-Z0-9]{12}"));
        EXPECT_EQ(tipText(), "");
    }
}

TEST_F(CarTransfer, ACarThatIsListedKeepsItsFolder) {
    service.addCar(whole);
    ASSERT_TRUE(download(client));
    const car::SavedCarEntry first = SavedCars().list().back();
    saveOwnCar("mine", course);

    // The second download of id 1 must keep the entry's name but move it to the end, behind
    // "mine".
    ASSERT_TRUE(download(client));
    // Carries out pending removals before the checks: had the car's own folder been queued, its
    // files would be missing below.
    SavedCars().removeQueuedFolders();
    EXPECT_THAT(SavedCars().list(), ElementsAre(car::SavedCarEntry{"mine"}, first));
    EXPECT_TRUE(newestCar() == whole);
    EXPECT_EQ(car::folderCount(), 2);
}

// Both pictures come back empty and the record with a 404, so more than one part can report a
// failure. That just one callback runs is checked inside download().
TEST_F(CarTransfer, SeveralFailingPartsFailOnceAndStoreNothing) {
    service.addCar(whole);
    service.answer(".png", replyWith("", "image/png"));
    service.answer("record.json", replyWith("gone", "text/plain", 404));
    EXPECT_FALSE(download(client));
    EXPECT_NE(tipText(), "");
    EXPECT_FALSE(files().exists({"data", BaseDir::Documents}));
}

// Whole chunks can still hold pixels that do not unpack: such a car would be listed, and its level never open.
TEST_F(CarTransfer, APictureThatDoesNotUnpackFailsTheDownloadAndStoresNothing) {
    const std::string torn = pngWithTornPixels(paintBitmap(64, 64, [](int x, int y) {
        return Pixel{255, std::uint8_t(x * y), 0, 255};
    }));
    // One car has the torn picture as its body and the other as its thumb, since either must be
    // unpacked before anything is stored.
    const CarFiles cars[] = {{{"body.png", torn}, document, record, thumb},
                             {body, document, record, {"thumb.png", torn}}};
    int id = 0;
    for (const CarFiles& car : cars) {
        service.addCar(car);
        EXPECT_FALSE(download(client, ++id));
        // Closing the tip here means that the next round can only find a tip of its own.
        EXPECT_NE(closeTip(), "");
        EXPECT_FALSE(files().exists({"data", BaseDir::Documents}));
        EXPECT_TRUE(SavedCars().list().empty());
    }
}

// A car with a document but no thumb cannot be packed, so the failure must come before any request
// goes out.
TEST_F(CarTransfer, ACarThatCannotBePackedShowsTheTipAndSendsNothing) {
    saveOwnCar("mine", {document});
    client.upload("mine", {}, done(), failed());
    settle();
    EXPECT_EQ(std::pair(successes, failures), std::pair(0, 1));
    EXPECT_NE(tipText(), "");
    EXPECT_FALSE(sim::findLeaf("spinner"));
    EXPECT_TRUE(service.heard().empty());
}

TEST_F(CarTransfer, AFullDiskOrASuddenEndAtAnyStepLeavesOnlyWholeCarsListed) {
    service.addCar(whole);
    saveOwnCar("mine", whole);
    // What the next start would find, were the game to end now.
    const auto checkListedCars = [&] {
        const auto listed = SavedCars().list();
        ASSERT_FALSE(listed.empty());
        for (const auto& entry : listed) EXPECT_TRUE(filesIn(CarFolder::saved(entry.name).path) == whole);
    };

    // Each round lets one more step through than the round before, starting with none, until the
    // download is stored.
    int stepsWithRoom = 0;
    for (;; ++stepsWithRoom) {
        const std::size_t alertsBefore = device().alerts().size();
        // The gate is asked before a step and checks the list as it stands at that moment. `steps`
        // starts at 0 each round, and because || stops early it counts only steps in the documents
        // folder that are not deletions. With stepsWithRoom at 2, two such steps pass and the
        // third is refused.
        files().setDiskGate([&, steps = 0](DiskStep step, const FilePath& path) mutable {
            checkListedCars();
            return step == DiskStep::Delete || path.base != BaseDir::Documents || steps++ < stepsWithRoom;
        });
        const bool isStored = download(client);
        files().setDiskGate({});
        checkListedCars();
        EXPECT_EQ(car::folderCount(), isStored ? 2 : 1);
        EXPECT_EQ(SavedCars().list().size(), car::folderCount());
        // Alerts pile up over the rounds, so the difference is what counts: one for a failed
        // download, none for a stored one.
        EXPECT_EQ(device().alerts().size() - alertsBefore, isStored ? 0 : 1);
        // The loop has no bound of its own, so a failed check ends it too.
        if (isStored || HasFailure()) break;
    }
    // Rounds with room for 0 to 5 steps must all have failed; otherwise the loop would have proved
    // little about cars that are partly written.
    EXPECT_GT(stepsWithRoom, 5);
}

// A name drawn for a download may be one that is in use already: what stands there is never written into or removed.
TEST_F(CarTransfer, ADownloadWritesOnlyWhereNothingStood) {
    home.plant("documents/data/taken/keep.txt", "mine");
    const FilePath kept{"data/taken/keep.txt", BaseDir::Documents};
    for (const bool hasRoom : {false, true}) {
        // In the first round the document cannot be written, so the download fails, and undoing it
        // must spare the folder that already stood there. In the second round nothing is refused.
        files().setDiskGate(
            [hasRoom](DiskStep, const FilePath& path) { return hasRoom || !path.name.ends_with(kDocumentFile); });
        successes = failures = 0;
        CarDownload download({.id = {"7", true},
                              .document = {.status = 200, .body = document.bytes},
                              .name = "taken",
                              .savedCars = SavedCars(),
                              .onDone = done(),
                              .onFail = failed()});
        // The number of parts is announced before the first one is added. No settle() is needed,
        // as the outcome is checked right after the last part.
        download.expectParts(1);
        download.addPart({body, thumb});
        EXPECT_EQ(std::pair(successes, failures), std::pair(hasRoom ? 1 : 0, hasRoom ? 0 : 1));
        EXPECT_EQ(files().read(kept), "mine");
        EXPECT_FALSE(files().exists({"data/taken/body.png", BaseDir::Documents}));
    }
    ASSERT_EQ(SavedCars().list().size(), 1U);
    EXPECT_TRUE(newestCar() == (CarFiles{body, document, thumb}));
    // The planted folder and the new car's. The planted one holds no car, so it is not listed.
    EXPECT_EQ(car::folderCount(), 2U);
}

// The service's pictures are cached by their paths, which must not reach where a car is packed for its upload.
TEST_F(CarTransfer, APictureNamedLikeAnUploadLeavesTheUploadFree) {
    service.answer("thumb.png", replyWith(thumb.bytes, "image/png"));
    // The picture's path begins with "mine.zip", the very name under which the upload of "mine" is
    // packed in the temporary folder.
    client.requestThumb(service.filesURL(), "mine.zip/thumb.png", done());
    settle();
    saveOwnCar("mine", whole);
    client.upload("mine", {}, done(), failed());
    settle();
    // Nothing is reset in between, so the two successes are the picture's and the upload's.
    EXPECT_EQ(std::pair(successes, failures), std::pair(2, 0));
    EXPECT_EQ(SavedCars().list().back(), (car::SavedCarEntry{"mine", true}));
}

TEST_F(CarTransfer, AFullCacheFailsTheDownload) {
    service.addCar(whole);
    // Refuses every step in the temporary folder and lets the others through, so the failure comes
    // from the cache and not from the saved cars.
    files().setDiskGate([](DiskStep, const FilePath& path) { return path.base != BaseDir::Temporary; });
    EXPECT_FALSE(download(client));
    EXPECT_EQ(tipText(), "Not enough storage.");
}

TEST_F(CarTransfer, ThePlainClientCarriesCustomFiles) {
    auto& plain = scene.attach<NetworkModule>(scene, APP().config.network);
    // substr(1) drops the document's opening brace, so that the new key is spliced in as the first
    // one. The document must begin with that brace.
    const ZipEntry freeDocument{"data.json", R"({"isFreeMode": true, )" + document.bytes.substr(1)};
    const CarFiles sent{freeDocument, {"flag.png", body.bytes}, thumb};
    saveOwnCar("free_mine", sent);
    saveOwnCar("bare", {document, thumb});

    plain.upload("free_mine", {"flag.png"}, done(), failed());
    settle();
    EXPECT_EQ(service.heard("upload").at(0).headers.get("x-kesi-ext1"), "isFreeMode");
    EXPECT_TRUE(filesIn(CarFolder::saved("free_mine").path) == sent);
    ASSERT_TRUE(download(plain, 1));
    EXPECT_TRUE(newestCar() == sent);
    EXPECT_TRUE(SavedCars().list().back().name.starts_with("free_"));

    plain.upload("bare", {}, done(), failed());
    settle();
    ASSERT_TRUE(download(plain, 2));
    // A car without custom files comes back with this empty marker file. It is first by name
    // because a capital T sorts before "data.json".
    EXPECT_EQ(newestCar().front(), (ZipEntry{"There_is_no_custom_draw.txt", ""}));
}

TEST_F(CarTransfer, ACustomArchiveIsCheckedBeforeAnythingIsWritten) {
    auto& plain = scene.attach<NetworkModule>(scene, APP().config.network);
    // Names that lead out of the folder or into a deeper one, names the car uses itself, a picture
    // that cannot be read, and 17 MiB in a single file.
    const ZipEntry intruders[] = {
        {"../saved.data", "[]"},           {"deep/er.txt", "x"}, document, thumb, {"body.png", "torn"},
        {"bomb", std::string(17 << 20, 0)}};
    int id = 0;
    for (const ZipEntry& intruder : intruders) {
        // The harmless file stands before the intruder, so the test also shows that it is not
        // written while the rest is still unchecked.
        service.addCar({document, thumb, {"custom.zip", encodeZip({{"fine.txt", "x"}, intruder}).value()}});
        EXPECT_FALSE(download(plain, ++id)) << intruder.name;
        EXPECT_EQ(closeTip(), "Network Error: 999");
        EXPECT_FALSE(files().exists({"data", BaseDir::Documents}));
    }
}

}  // namespace
}  // namespace tolvo::sharing
