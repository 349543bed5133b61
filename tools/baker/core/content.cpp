/*
 * Reads sources from the content folder for jobs, with both `read` and `exists` going through one
 * helper that notes the fingerprint of what was found.
 */
#include "tools/baker/core/content.h"

#include "tools/disk/disk.h"

namespace tolvo::baker {
namespace {

// Absence is stored as 0.
Fingerprint fingerprintOrAbsence(const std::optional<std::string>& bytes) {
    return bytes ? fingerprintOf(*bytes) : 0;
}

}  // namespace

std::string Content::read(const std::string& path) {
    auto bytes = readAndRemember(path);
    require(bytes.has_value(), "there is no content/{}", path);
    return std::move(*bytes);
}

bool Content::exists(const std::string& path) {
    return readAndRemember(path).has_value();
}

Fingerprint Content::fingerprint(const std::string& path) const {
    return fingerprintOrAbsence(disk::read(folder_ + "/" + path));
}

std::optional<std::string> Content::readAndRemember(const std::string& path) {
    auto bytes = disk::read(folder_ + "/" + path);
    // A missing file is noted too, so its later appearance counts as a change. A second reading
    // keeps the first fingerprint.
    inputs_.emplace(path, fingerprintOrAbsence(bytes));
    return bytes;
}

}  // namespace tolvo::baker
