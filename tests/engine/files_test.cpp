/*
 * Tests Files on a real disk inside a scratch folder. Paths are a name plus a base folder, and the
 * tests hold Files to three promises: a failed write leaves the old content, no name or link
 * reaches outside its base, and resources can't be changed. Failures are made with the disk gate,
 * a system limit, hostile names, links and a pipe, after which the tests look at what is left on
 * the disk.
 */
#include "engine/files/files.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/engine/support/scratch_folder.h"

namespace tolvo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

FilePath document(std::string name) {
    return {std::move(name), BaseDir::Documents};
}

// Keeps the order that list gives, so the tests also check that it is sorted. A folder that can't
// be listed makes value() throw.
std::vector<std::string> namesIn(const FilePath& folder) {
    // Kept in a variable so that the entries stay alive while the loop reads them.
    const auto entries = files().list(folder);
    std::vector<std::string> names;
    for (const FolderEntry& entry : entries.value()) names.push_back(entry.name);
    return names;
}

class FilesTest : public testing::Test {
protected:
    ScratchFolder scratch;
    Files disk{scratch.home()};
};

TEST_F(FilesTest, WritesCopiesRenamesListsAndRemoves) {
    // The s suffix keeps the zero byte, where a plain literal would end; neither it nor the line
    // ending may be altered on disk.
    const std::string bytes = "a\0b\r\n"s;
    // Writing doesn't create missing folders.
    EXPECT_FALSE(disk.write(document("data/car/a"), bytes));
    ASSERT_TRUE(disk.makeFolders(document("data/car/")));
    EXPECT_TRUE(disk.makeFolders(document("data/car")));
    ASSERT_TRUE(disk.write(document("data/car/a"), bytes));
    // A file stands where a folder would have to go.
    EXPECT_FALSE(disk.makeFolders(document("data/car/a/b")));
    ASSERT_TRUE(disk.append(document("data/car/a"), "!"));
    ASSERT_TRUE(disk.copy(document("data/car/a"), {"copy", BaseDir::Caches}));
    EXPECT_EQ(disk.read({"copy", BaseDir::Caches}), bytes + "!");
    EXPECT_FALSE(disk.copy(document("missing"), document("copy")));

    // The new name starts at the base folder, not at the file's own, so the file moves up from
    // data/car to data.
    ASSERT_TRUE(disk.rename(document("data/car/a"), "data/b"));
    EXPECT_THAT(namesIn(document("data")), ElementsAre("b", "car"));
    EXPECT_EQ(disk.info(document("data/b"))->size, bytes.size() + 1);
    EXPECT_EQ(disk.read(document("data")), std::nullopt);

    // removeFolder refuses a folder with content; removeTree takes it all, and succeeds again when
    // nothing is there.
    EXPECT_FALSE(disk.removeFolder(document("data")));
    EXPECT_TRUE(disk.removeTree(document("data/")));
    EXPECT_TRUE(disk.removeTree(document("data")));
    EXPECT_THAT(namesIn(document("")), ElementsAre());
    EXPECT_TRUE(disk.emptyFolder({"", BaseDir::Temporary}));
}

TEST_F(FilesTest, AtEveryStepOfAWriteTheFileIsWholeAndAFailureKeepsTheOldOne) {
    const FilePath saved = document("saved.data");
    ASSERT_TRUE(disk.write(saved, "old"));
    for (const DiskStep failing : {DiskStep::Create, DiskStep::Write, DiskStep::Sync, DiskStep::Rename}) {
        // The gate is asked before each step, and false makes that step fail. Up to and including
        // the question before Rename, readers must still see the old content.
        disk.setDiskGate([&](DiskStep step, const FilePath&) {
            EXPECT_EQ(disk.read(saved), "old");
            return step != failing;
        });
        const Status status = disk.write(saved, "new");
        EXPECT_FALSE(status);
        // The reason names the file as the caller knows it, without the full path on disk.
        EXPECT_THAT(status.reason(), AllOf(HasSubstr("saved.data"), Not(HasSubstr(scratch.path()))));
        EXPECT_EQ(disk.read(saved), "old");
        // No half-written helper file may remain beside the old one.
        EXPECT_THAT(namesIn(document("")), ElementsAre("saved.data"));
    }
}

TEST_F(FilesTest, AWriteThatTheSystemCutsShortFails) {
    ASSERT_TRUE(disk.write(document("car"), "old"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers just the soft limit; a lowered hard limit could not be raised again without
    // privileges.
    const rlimit small{10, before.rlim_max};
    // Passing the limit raises this signal, whose default action ends the process. Ignored, it
    // leaves the write to fail with an error after 10 of the 100 bytes.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const Status status = disk.write(document("car"), std::string(100, 'x'));
    // Restored before any check, so that the test's own output isn't limited, and before the
    // signal gets its old handler back.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);
    EXPECT_FALSE(status);
    EXPECT_EQ(disk.read(document("car")), "old");
}

TEST_F(FilesTest, NoPathLeavesItsBaseFolder) {
    const std::string outside = scratch.plant("outside", "safe");
    scratch.plant("documents/data/car", "car");
    // The first name is an absolute path. In the last, the system would stop at the zero byte and
    // reach the existing data/car.
    for (const std::string& name : {outside, "../outside"s, "data/../../outside"s, ".."s, "data/car\0x"s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(disk.read(document(name)));
        EXPECT_FALSE(disk.exists(document(name)));
        EXPECT_FALSE(disk.list(document(name)));
        EXPECT_FALSE(disk.write(document(name), "x"));
        EXPECT_FALSE(disk.makeFolders(document(name)));
        EXPECT_FALSE(disk.rename(document("data/car"), name));
        EXPECT_FALSE(disk.removeTree(document(name)));
        EXPECT_FALSE(disk.emptyFolder(document(name)));
    }
    // Each of these names means the base folder itself, which removeTree must not remove.
    for (const char* base : {"", ".", "./", ".//."}) EXPECT_FALSE(disk.removeTree(document(base))) << base;
    EXPECT_EQ(fs::file_size(outside), 4u);
    EXPECT_EQ(disk.read(document("data/car")), "car");
}

TEST_F(FilesTest, ListingAndRemovingFollowNoLink) {
    const fs::path precious = scratch.plant("outside/precious", "safe");
    const fs::path data = fs::path(scratch.plant("documents/data/car", "car")).parent_path();
    fs::create_directory_symlink(precious.parent_path(), data / "link");
    fs::create_directory_symlink(precious.parent_path(), data / "slashed");
    // Opening a pipe for reading normally blocks until someone writes, so read must turn it down
    // without waiting.
    ASSERT_EQ(mkfifo((data / "pipe").c_str(), 0600), 0);

    EXPECT_FALSE(disk.read(document("data/pipe")));
    EXPECT_FALSE(disk.list(document("data/link")));
    EXPECT_FALSE(disk.emptyFolder(document("data/link/")));
    EXPECT_FALSE(disk.deleteFile(document("data/link/precious")));
    EXPECT_FALSE(disk.removeTree(document("data/link/precious")));
    // With a slash at the end the system would follow the link to its target; here the link itself
    // has to go.
    EXPECT_TRUE(disk.removeTree(document("data/slashed/")));
    EXPECT_TRUE(disk.removeTree(document("data")));
    EXPECT_FALSE(fs::exists(data));
    // Removing the tree took the other link with it, but not what it pointed to.
    EXPECT_TRUE(fs::exists(precious));
}

TEST_F(FilesTest, ResourcesAreFoundFromTheExecutableAndAreReadOnly) {
    // The fixture sets no resources folder, so these come from beside the executable.
    EXPECT_TRUE(disk.read({"assets/fonts/Quicksand-Bold.ttf"}));
    EXPECT_TRUE(disk.list({"fixtures"}));

    scratch.plant("resources/a", "a");
    Files own({.resources = scratch.path() + "/resources"});
    EXPECT_FALSE(own.write({"a"}, "b"));
    EXPECT_FALSE(own.rename({"a"}, "b"));
    EXPECT_FALSE(own.makeFolders({"b"}));
    EXPECT_FALSE(own.emptyFolder({""}));
    EXPECT_EQ(own.read({"a"}), "a");
}

TEST_F(FilesTest, TheStandardFoldersFollowTheDesktopsSettings) {
    scratch.plant(".config/user-dirs.dirs", "# Written by the desktop\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    std::vector<std::pair<const char*, std::optional<std::string>>> before;
    // The old values are copied because setenv may invalidate what getenv returned. Unset
    // variables are remembered as such.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
        before.emplace_back(name, getenv(name) ? std::optional<std::string>(getenv(name)) : std::nullopt);
        // The XDG rules ignore relative paths, so data and configuration fall back to folders
        // under HOME, where the planted file is.
        setenv(name, "relative/and/so/ignored", 1);
    }
    setenv("HOME", scratch.path().c_str(), 1);
    setenv("XDG_CACHE_HOME", "/fast", 1);
    const Folders folders = Folders::standard();
    // Put back before the checks, so that a failure can't leave the changed environment to later
    // tests.
    for (const auto& [name, value] : before) value ? setenv(name, value->c_str(), 1) : unsetenv(name);

    EXPECT_EQ(folders.documents, scratch.path() + "/.local/share/tolvo");
    EXPECT_EQ(folders.temporary, "/fast/tolvo/temporary");
    EXPECT_EQ(folders.pictures, scratch.path() + "/Bilder");
}

}  // namespace
}  // namespace tolvo
