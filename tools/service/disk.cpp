/*
 * Reads and writes whole files by path, and finds the next number in a folder whose entries are
 * named by numbers. Nothing is remembered between calls: the folder is listed afresh each time.
 */
#include "tools/service/disk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"
#include "engine/files/numbers.h"

namespace tolvo::disk {

namespace fs = std::filesystem;

std::optional<std::string> read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void write(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush hands the bytes over now, so that a failed write shows in the stream's state
    // before the check below.
    file << bytes << std::flush;
    require(file.good(), "Cannot write {}", path);
}

std::vector<int> numbersIn(const std::string& folder) {
    std::vector<int> numbers;
    std::error_code missing;
    // With an error code to fill, a missing folder gives an empty loop instead of an exception, so
    // `nextNumberIn` then starts at 1.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (const auto number = parseInteger(entry.path().filename().string())) numbers.push_back(*number);
    }
    std::ranges::sort(numbers, std::greater());
    return numbers;
}

int nextNumberIn(const std::string& folder) {
    const std::vector<int> numbers = numbersIn(folder);
    return numbers.empty() ? 1 : numbers.front() + 1;
}

}  // namespace tolvo::disk
