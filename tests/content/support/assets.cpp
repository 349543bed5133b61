#include "tests/content/support/assets.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/files/folders.h"

namespace tolvo {

std::string pathOf(const std::string& asset) {
    return Folders::standard().resources + "/assets/" + asset;
}

std::string bytesOf(const std::string& asset) {
    std::ostringstream bytes;
    bytes << std::ifstream(pathOf(asset), std::ios::binary).rdbuf();
    return bytes.str();
}

nlohmann::json jsonOf(const std::string& asset) {
    return nlohmann::json::parse(bytesOf(asset));
}

}  // namespace tolvo
