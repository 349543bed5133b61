/*
 * Reads and writes whole files as plain bytes. replace() builds on write(): it fills a file beside
 * the target and renames it over the target, so a failed write throws before the old file is
 * touched.
 */
#include "tools/disk/disk.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace tolvo::disk {

namespace fs = std::filesystem;

std::optional<std::string> read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a folder as a stream can succeed, hence the second check.
    if (!file || !fs::is_regular_file(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void write(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so an error such as a full disk may show only now.
    file.close();
    require(file.good(), "cannot write {}", path);
}

void replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".part";
    write(temporary, bytes);
    fs::rename(temporary, path);
}

}  // namespace tolvo::disk
