/*
 * Ties a uniquely named folder in the system's temporary directory to the life of an object.
 */
#include "tests/engine/support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"
#include "tools/disk/disk.h"

namespace tolvo {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / "tolvo-test-XXXXXX") {
    // `mkdtemp` writes the final name over the six X's in place, so `path_` names the real folder
    // from here on.
    require(mkdtemp(path_.data()) != nullptr, "Cannot make {}", path_);
}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ScratchFolder::plant(const std::string& name, const std::string& bytes) const {
    std::string file = fs::path(path_) / name;
    disk::write(file, bytes);
    return file;
}

}  // namespace tolvo
