// A shared car's archive, and the pictures that come with it.

#include <algorithm>

#include "engine/files/zip.h"
#include "engine/texture/png.h"
#include "fuzz/support/target.h"
#include "sharing/shared_files.h"

namespace tolvo::fuzz {
namespace {

// Small, so that inputs can reach them: 8 entries and 65536 bytes unpacked.
constexpr ZipLimits kLimits{.maxEntries = 8, .maxBytes = 1 << 16};

// Checks again, from the result alone, what decodeZip should have refused.
void checkUnpacked(const std::vector<ZipEntry>& entries) {
    std::size_t bytes = 0;
    for (const ZipEntry& entry : entries) {
        require(isPlainPath(entry.name), "\"{}\" could leave its folder", entry.name);
        // An entry counts itself, so one is the right number.
        require(std::ranges::count(entries, entry.name, &ZipEntry::name) == 1, "\"{}\" is there twice", entry.name);
        bytes += entry.bytes.size();
    }
    require(entries.size() <= kLimits.maxEntries && bytes <= kLimits.maxBytes, "a limit was passed");
}

}  // namespace

// The second archive has a path with a subfolder, an empty file, and 32768 zeros, which pack into
// very little and take up half of the allowed bytes.
Seeds seeds() {
    const std::string picture = encodePng(Bitmap(4, 3, {255, 0, 0, 255}));
    const std::string document = bakedFiles({"assets/course"}, "data.json").at(0);
    return {
        picture, encodeZip({{"body.png", picture}, {"record.json", R"({"data":[]})"}}).value(),
        encodeZip({{"data.json", document}, {"a/b.txt", ""}, {"zeros", std::string(kLimits.maxBytes / 2, 0)}}).value()};
}

void run(std::string_view input) {
    if (const auto entries = decodeZip(input, kLimits)) checkUnpacked(*entries);
    sharing::unpackCustomArchive(input);
    // Decoded only when isSoundFile takes the bytes for a thumbnail, so an exception from the
    // decoder means that the check let a bad picture through.
    if (sharing::isSoundFile(sharing::kThumbFile, input)) decodePng(input);
}

}  // namespace tolvo::fuzz
