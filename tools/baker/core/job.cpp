/*
 * Writes a job's files under the assets folder and lists each one once it is written.
 */
#include "tools/baker/core/job.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "tools/disk/disk.h"

namespace tolvo::baker {

void Job::write(const std::string& path, std::string_view bytes, Size listed) {
    // Normalising comes first, so "a/../../b" becomes "../b" and is refused, while "a/../b" is
    // listed as "b".
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    require(!normal.empty() && normal.is_relative() && *normal.begin() != "..", "'{}' is not inside assets/", path);
    disk::replace(assetsFolder_ / normal, bytes);
    outputs_.push_back({normal, listed});
}

void Job::writeJson(const std::string& path, const nlohmann::json& document) {
    write(path, document.dump());
}

}  // namespace tolvo::baker
