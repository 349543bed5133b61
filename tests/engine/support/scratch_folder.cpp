#include "tests/engine/support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/error.h"

namespace tolvo {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / "tolvo-test-XXXXXX") {
    require(mkdtemp(path_.data()) != nullptr, "Cannot make {}", path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::plant(const std::string& name, const std::string& bytes) const {
    const fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace tolvo
