/*
 * Finds and reads baked assets under the standard resources folder; a file that cannot be read
 * gives an empty string, on which jsonOf throws.
 */
#include "tests/content/support/assets.h"

#include <nlohmann/json.hpp>

#include "engine/files/folders.h"
#include "tools/disk/disk.h"

namespace tolvo {

std::string pathOf(const std::string& asset) {
    return Folders::standard().resources + "/assets/" + asset;
}

std::string bytesOf(const std::string& asset) {
    return disk::read(pathOf(asset)).value_or("");
}

nlohmann::json jsonOf(const std::string& asset) {
    return nlohmann::json::parse(bytesOf(asset));
}

}  // namespace tolvo
