/*
 * Joins and splits names by text alone, without asking the disk, and tests whether names are plain
 * and short enough to store.
 */
#include "engine/files/file_path.h"

#include <algorithm>

namespace tolvo {

FilePath FilePath::operator/(std::string_view entry) const {
    FilePath joined = *this;
    if (!name.empty() && !name.ends_with('/')) joined.name += '/';
    joined.name += entry;
    return joined;
}

FilePath FilePath::parent() const {
    // Skips slashes at the end: "a/b/" gives "a". A name without a slash gives the base folder.
    const std::size_t slash = name.rfind('/', name.find_last_not_of('/'));
    return {slash == std::string::npos ? std::string() : name.substr(0, slash), base};
}

bool isPlainName(std::string_view name) {
    // Unsigned, since UTF-8 bytes would be negative as signed chars and count as control
    // characters.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7f'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

// A leading, doubled or final slash leaves an empty component, which fails.
bool isPlainPath(std::string_view path) {
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (!isPlainName(path.substr(0, slash))) return false;
        path.remove_prefix(slash + 1);
    }
    return isPlainName(path);
}

bool isStorablePath(std::string_view path) {
    if (!isPlainPath(path)) return false;
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (slash > kMaxFileNameBytes) return false;
        path.remove_prefix(slash + 1);
    }
    return path.size() <= kMaxFileNameBytes;
}

}  // namespace tolvo
