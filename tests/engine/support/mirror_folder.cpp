/*
 * Builds real folders along one path and symbolic links for everything beside it, with one
 * recursive call for each folder on the way down.
 */
#include "tests/engine/support/mirror_folder.h"

#include <filesystem>

namespace tolvo {

void mirrorFolder(const std::string& from, const std::string& to, const std::string& path) {
    namespace fs = std::filesystem;
    const std::size_t slash = path.find('/');
    const std::string below = slash == std::string::npos ? "" : path.substr(slash + 1);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        // With `path` "a/b", the entry "a" recurses with "b". Once nothing is left of the path, no
        // name matches and every entry becomes a link.
        if (name == path.substr(0, slash)) {
            mirrorFolder(entry.path(), to / name, below);
        } else {
            fs::create_symlink(entry, to / name);
        }
    }
}

}  // namespace tolvo
