/*
 * Fills in a `Folders` value, either from the user's environment or beneath one given folder, and
 * hands out its paths by `BaseDir`. The environment route finds the home folder first, because the
 * fallbacks for data, cache and pictures all hang from it. Both routes find the resources from the
 * running program. Nothing here creates a folder.
 */
#include "engine/files/folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace tolvo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "tolvo";

/// A build folder holds bin/ and assets/ side by side; an installed game has its assets under share/.
fs::path findResources() {
    std::error_code error;
    // The link names the running program, so two steps up is the prefix: "/usr/bin/game" gives
    // "/usr" and, without "/usr/assets", the result "/usr/share/tolvo".
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    return fs::is_directory(prefix / "assets", error) ? prefix : prefix / "share" / kFolderName;
}

/// The XDG rules have a relative path in a variable ignored.
fs::path fromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

fs::path findHome() {
    fs::path home = fromEnvironment("HOME", {});
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    require(user != nullptr, "This user has no home folder");
    return user->pw_dir;
}

/// The pictures folder has a different name in each language; the desktop notes it in user-dirs.dirs.
fs::path findPictures(const fs::path& home) {
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view underHome = "$HOME/";
    std::ifstream settings(fromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(key)) continue;
        // For `XDG_PICTURES_DIR="$HOME/Bilder"` the value starts at 18, past the opening quote,
        // and stops before the closing one. Cutting the 6 characters of `$HOME/` then leaves
        // "Bilder" to put under `home`.
        const std::string folder = line.substr(key.size(), line.find('"', key.size()) - key.size());
        if (folder.starts_with(underHome)) return home / folder.substr(underHome.size());
        if (folder.starts_with('/')) return folder;
    }
    return home / "Pictures";
}

}  // namespace

Folders Folders::standard() {
    const fs::path home = findHome();
    const fs::path cache = fromEnvironment("XDG_CACHE_HOME", home / ".cache") / kFolderName;
    return {.resources = findResources(),
            .documents = fromEnvironment("XDG_DATA_HOME", home / ".local/share") / kFolderName,
            .temporary = cache / "temporary",
            .caches = cache / "caches",
            .pictures = findPictures(home)};
}

Folders Folders::under(const std::string& home) {
    // Fixes a relative `home` against the working directory now, so that a later change of
    // directory does not move the folders.
    const fs::path root = fs::absolute(home);
    return {.resources = findResources(),
            .documents = root / "documents",
            .temporary = root / "temporary",
            .caches = root / "caches",
            .pictures = root / "pictures"};
}

const std::string& Folders::root(BaseDir base) const {
    switch (base) {
        case BaseDir::Documents: return documents;
        case BaseDir::Temporary: return temporary;
        case BaseDir::Caches: return caches;
        case BaseDir::Pictures: return pictures;
        // Leaves the switch for the final return, so that even a value outside the enum yields a
        // valid reference.
        case BaseDir::Resources: break;
    }
    return resources;
}

}  // namespace tolvo
