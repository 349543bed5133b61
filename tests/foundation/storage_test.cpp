/*
 * Saves, damages and reloads documents in a temporary home and looks at the raw bytes on disk, to
 * see that no failure costs the user what was stored. Most tests go through Data(), while `plant`
 * and `stored` bypass it to set up and inspect files directly, and a disk gate makes chosen steps
 * of a write fail. The remaining tests cover folder trees, path splitting, archives and digests.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/files/digest.h"
#include "engine/files/zip.h"
#include "foundation/storage/crypto.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/zip_util.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo {
namespace {

using testing::ElementsAre;

FilePath document(const std::string& name) {
    return {name, BaseDir::Documents};
}

struct StorageTest : FoundationTest {
    void plant(const std::string& name, const std::string& bytes) { home.plant("documents/" + name, bytes); }
    // The marker tells a missing file from an empty one, which reads as "".
    static std::string stored(const std::string& name) { return files().read(document(name)).value_or("<none>"); }
    static void failAt(DiskStep failing) {
        // The gate is asked at each disk step, and false makes that step fail. It stays in place
        // until another one is set.
        files().setDiskGate([failing](DiskStep step, const FilePath&) { return step != failing; });
    }
};

TEST_F(StorageTest, AMissingDocumentIsWrittenOnlyWhenItHasAnInitialValue) {
    EXPECT_EQ(Data().load("list", Json::array()), Json::array());
    EXPECT_EQ(stored("list"), "[]");

    // Without an initial value the caller gets an empty object, but no file appears. The same
    // holds for the fallback 5 below.
    EXPECT_EQ(Data().load("other"), Json::object());
    EXPECT_FALSE(Data().loadJson("other"));
    EXPECT_EQ(*Data().loadJsonSafe("other", BaseDir::Documents, [] { return Json(5); }), 5);
    EXPECT_EQ(stored("other"), "<none>");
}

TEST_F(StorageTest, StoredValuesReadBack) {
    const Json cars = {{{"name", "a"}}, {{"name", "b"}}};
    ASSERT_TRUE(Data().save("cars", cars));
    // False is refused as a value, and the refusal neither touches the stored list nor alerts the
    // user.
    EXPECT_FALSE(Data().save("cars", false));
    EXPECT_EQ(Data().load("cars", Json::array()), cars);
    EXPECT_TRUE(device().alerts().empty());

    plant("count", "0");
    // A stored 0 is a real value and must not be taken for a missing one, which would give 1.
    EXPECT_EQ(Data().loadInteger("count", 1), 0);
    plant("empty", "{}");
    // An empty object passes for an empty list when a list is expected, so the result is [] and
    // not the default [1].
    EXPECT_EQ(Data().load("empty", Json::array({1})), Json::array());
}

TEST_F(StorageTest, AWriteThatFailsAtAnyStepKeepsTheDocumentAndTellsTheUser) {
    ASSERT_TRUE(Data().saveInteger("count", 1));
    // Writing straight over the document would lose the 1 as soon as a step failed. Here the old
    // bytes survive a failure at each step, even at the rename, and each failed save raises one
    // alert.
    for (const DiskStep step : {DiskStep::Create, DiskStep::Write, DiskStep::Sync, DiskStep::Rename}) {
        failAt(step);
        EXPECT_FALSE(Data().saveInteger("count", 2));
        EXPECT_EQ(stored("count"), "1");
    }
    ASSERT_EQ(device().alerts().size(), 4);
    EXPECT_EQ(device().alerts().back().title, "!!");
    EXPECT_EQ(device().alerts().back().message, "Not enough storage.");
}

TEST_F(StorageTest, EveryDamagedDocumentIsKeptAsideBeforeItIsReplaced) {
    // Damaged means unusable as a list, not just unreadable: 7 and {"a":1} are valid JSON. The
    // number in the name goes up because the earlier copies are still there.
    const std::pair<const char*, const char*> cases[] = {
        {"[{\"name\":", "cars@damaged"}, {"7", "cars@damaged2"}, {"{\"a\":1}", "cars@damaged3"}, {"", "cars@damaged4"}};
    for (const auto& [damaged, keptAs] : cases) {
        plant("cars", damaged);
        EXPECT_EQ(Data().load("cars", Json::array()), Json::array());
        // Loading only falls back to the default. The damaged bytes stay in place until a save is
        // about to replace them.
        EXPECT_EQ(stored("cars"), damaged);
        ASSERT_TRUE(Data().save("cars", Json::array({1})));
        EXPECT_EQ(stored(keptAs), damaged);
    }
    // The document is sound by now, so replacing it leaves no fifth copy.
    ASSERT_TRUE(Data().save("cars", Json::array({2})));
    EXPECT_EQ(stored("cars@damaged5"), "<none>");

    plant("unread", "[1,");
    // Nothing has loaded this document, so the save itself has to notice the damage.
    ASSERT_TRUE(Data().saveInteger("unread", 1));
    EXPECT_EQ(stored("unread@damaged"), "[1,");
}

TEST_F(StorageTest, ADamagedDocumentThatCannotBeKeptIsNotReplaced) {
    plant("count", "2.5");
    EXPECT_EQ(Data().loadInteger("count", 1), 1);
    // Only the first disk step fails, since `isFirst` turns false once it has been read. That step
    // belongs to setting the damaged file aside. If its failure were ignored, the later steps
    // would succeed and 2.5 would be lost.
    files().setDiskGate([isFirst = true](DiskStep, const FilePath&) mutable { return !std::exchange(isFirst, false); });
    EXPECT_FALSE(Data().saveInteger("count", 3));
    EXPECT_EQ(stored("count"), "2.5");
}

TEST_F(StorageTest, AMoveKeepsItsSourceUntilTheCopyIsWhole) {
    plant("a", "one\ntwo\n");
    const FilePath target{"b", BaseDir::Temporary};
    failAt(DiskStep::Write);
    EXPECT_FALSE(file_util::move(document("a"), target));
    files().setDiskGate({});
    // Copying a file onto itself and then deleting the source would destroy it. The result does
    // not matter here, only that the contents are still there.
    std::ignore = file_util::move(document("a"), document("a"));
    EXPECT_EQ(stored("a"), "one\ntwo\n");

    ASSERT_TRUE(file_util::move(document("a"), target));
    EXPECT_EQ(stored("a"), "<none>");
    EXPECT_THAT(*file_util::readLines(target), ElementsAre("one", "two"));
}

TEST_F(StorageTest, TreesAreMadeListedAndRemoved) {
    // makeDirP creates the missing parents as well, while makeDirectory insists on an existing
    // one.
    ASSERT_TRUE(file_util::makeDirP(document("data/a/b/")));
    ASSERT_TRUE(file_util::makeDirectory(document("data/"), "c"));
    EXPECT_EQ(file_util::makeDirectory(document("none"), "c").reason(), "Parent directory doesn't exist.");
    plant("data/a/b/f", "x");
    plant("data/.DS_Store", "x");

    const file_util::Tree tree = file_util::dirRecursive(document("data/"));
    // The recursive listing includes the starting folder and hidden files. The flat one below
    // leaves out .DS_Store and names folders too.
    EXPECT_THAT(tree.folders, ElementsAre("data", "data/a", "data/a/b", "data/c"));
    EXPECT_THAT(tree.files, ElementsAre("data/.DS_Store", "data/a/b/f"));
    EXPECT_THAT(*file_util::getFilesInDirectory(document("data")), ElementsAre("a", "c"));

    // With true only the contents go and the folder itself stays. The call without it removes
    // both.
    ASSERT_TRUE(file_util::removeDirRecursive(document("data"), true));
    EXPECT_THAT(*files().list(document("data")), testing::IsEmpty());
    ASSERT_TRUE(file_util::removeDirRecursive(document("data/")));
    EXPECT_FALSE(files().exists(document("data")));
}

TEST(PathInfo, TheExtensionBeginsAtTheFirstDotOfTheName) {
    // The dot in the folder name does not count, and everything from the first dot of "b.tar.gz"
    // is the extension.
    EXPECT_THAT(file_util::pathinfo("a.x/b.tar.gz"), testing::FieldsAre("a.x/", "b.tar.gz", "b", ".tar.gz"));
    EXPECT_THAT(file_util::pathinfo("b"), testing::FieldsAre("", "b", "b", ""));
}

TEST_F(StorageTest, ArchivesAnswerLaterAndRefuseToLeaveTheirFolder) {
    plant("car.json", "{}");
    // Seen from the folder `out`, this entry would land in the documents folder itself, where the
    // last check looks for it.
    plant("evil.zip", *encodeZip({{"../escaped", "x"}}));
    std::vector<std::string> heard;
    const auto onExtracted = [&](const std::vector<std::string>& names) { heard.push_back(names.at(0)); };
    zip_util::compress(stage(), {document("car.zip"), {document("car.json")}}, [&] { heard.emplace_back("packed"); });
    // The archive does not exist yet at this point. The request works because the jobs run later,
    // in the order they were asked for.
    zip_util::uncompress(stage(), {document("car.zip"), document("out")}, onExtracted);
    zip_util::uncompress(stage(), {document("evil.zip"), document("out")}, onExtracted,
                         [&] { heard.emplace_back("refused"); });
    EXPECT_TRUE(heard.empty());

    sim::runFrames(1);
    EXPECT_THAT(heard, ElementsAre("packed", "car.json", "refused"));
    EXPECT_EQ(stored("out/car.json"), "{}");
    EXPECT_EQ(stored("escaped"), "<none>");
}

TEST_F(StorageTest, TheDigestCoversTheDeploymentsPrefix) {
    restartFoundation({.digestPrefix = "salt"});
    plant("a", "bytes");
    // The prefix goes in front of the file's bytes, so the digest is that of "salt" followed by
    // "bytes".
    EXPECT_EQ(crypto::calculateMD5(document("a")), md5("saltbytes"));
    EXPECT_FALSE(crypto::calculateMD5(document("missing")));
}

}  // namespace
}  // namespace tolvo
