/*
 * Packs, lists and extracts archives in a scratch home, and checks that a bad archive is refused
 * with nothing written. Most bad archives are an accepted one with a single thing changed, some by
 * editing the encoded bytes.
 */
#include "engine/files/zip.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/files/files.h"
#include "tests/engine/support/scratch_folder.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using testing::Optional;

/// The archive with its last entry marked as a symbolic link.
std::string withLink(std::string archive) {
    // In a central directory record, the four bytes of external attributes start at 38 and carry
    // the Unix mode in their upper half, so its high byte, with the file type, is at 41.
    constexpr std::size_t modeHighByte = 41;
    archive[archive.rfind("PK\1\2") + modeHighByte] = static_cast<char>(S_IFLNK >> 8);
    return archive;
}

// The good entry comes first, so an extraction that wrote as it checked would leave a file behind.
std::string afterAGoodEntry(const ZipEntry& entry) {
    return encodeZip({{"good", "first"}, entry}).value();
}

class ZipTest : public testing::Test {
protected:
    ScratchFolder scratch;
    Files disk{scratch.home()};
    const FilePath archive{"car.zip", BaseDir::Temporary};
    const FilePath out{"out", BaseDir::Caches};
};

TEST_F(ZipTest, PacksUnderBareNamesInOrderAndExtractsByteForByte) {
    const std::string picture(100'000, '\0');
    scratch.plant("documents/data/car/thumb.png", picture);
    scratch.plant("documents/data/car/data.json", "");
    const FilePath car{"data/car", BaseDir::Documents};

    // One missing file fails the whole packing, and no archive may be left of it.
    EXPECT_FALSE(packZip(archive, {car / "thumb.png", car / "missing"}));
    EXPECT_FALSE(disk.exists(archive));
    ASSERT_TRUE(packZip(archive, {car / "thumb.png", car / "data.json"}));
    EXPECT_THAT(listZip(archive), Optional(ElementsAre("thumb.png", "data.json")));
    ASSERT_TRUE(extractZip(archive, out));
    EXPECT_EQ(disk.read(out / "thumb.png"), picture);
    EXPECT_EQ(disk.read(out / "data.json"), "");

    // Refuses the write step alone, so the same archive that was just extracted must now fail.
    disk.setDiskGate([](DiskStep step, const FilePath&) { return step != DiskStep::Write; });
    EXPECT_FALSE(extractZip(archive, out));
}

TEST_F(ZipTest, AHostileArchiveIsRefusedWhole) {
    const ZipLimits limits{.maxEntries = 2, .maxBytes = 1000};
    const std::string sound = afterAGoodEntry({"folder/file", "content"});
    std::string corrupt = sound;
    // `sizeof` counts the closing zero, so this flips a bit in the second byte after the name's
    // first occurrence; the archive keeps its length.
    corrupt[corrupt.find("folder/file") + sizeof "folder/file"] ^= 1;
    std::string repeated = afterAGoodEntry({"gooX", "again"});
    // Renames each stored copy of the name to one of equal length, so the offsets still hold and
    // two entries are called "good".
    for (std::size_t at; (at = repeated.find("gooX")) != std::string::npos;) repeated.replace(at, 4, "good");

    // The limits are passed narrowly: 5 bytes of "first" and 999 more make 1004 of 1000, and three
    // entries stand against two.
    const std::pair<const char*, std::string> cases[] = {
        {"absolute", afterAGoodEntry({"/etc/x", "x"})},
        {"upwards", afterAGoodEntry({"a/../../x", "x"})},
        {"backslash", afterAGoodEntry({"..\\x", "x"})},
        {"link", withLink(sound)},
        {"too large together", afterAGoodEntry({"big", std::string(999, 'x')})},
        {"too many", encodeZip({{"a", ""}, {"b", ""}, {"c", ""}}).value()},
        {"repeated", repeated},
        {"corrupt", corrupt},
        {"cut short", sound.substr(0, sound.size() / 2)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(disk.write(archive, bytes));
        EXPECT_FALSE(listZip(archive, limits));
        EXPECT_FALSE(extractZip(archive, out, limits));
        EXPECT_FALSE(disk.exists(out));
    }
    // The unchanged archive passes under the same limits, with exactly two entries, so the
    // refusals above come from what each case changed.
    ASSERT_TRUE(disk.write(archive, sound));
    EXPECT_TRUE(extractZip(archive, out, limits));
    EXPECT_EQ(disk.read(out / "folder/file"), "content");
}

}  // namespace
}  // namespace tolvo
