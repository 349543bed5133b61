/*
 * Fingerprints bytes, and reads and writes whole files.
 */
#include "baker/core/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace tolvo::baker {

Fingerprint fingerprintOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Some systems let a stream open a folder, hence the second test.
    if (!file || !std::filesystem::is_regular_file(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    // A bare file name has no parent folder until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The old file stays whole until the rename, even when writing fails.
    const std::string temporary = path + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    file.close();
    require(file.good(), "cannot write {}", path);
    std::filesystem::rename(temporary, path);
}

}  // namespace tolvo::baker
