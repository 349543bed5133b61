#pragma once

#include <string>
#include <string_view>

namespace tolvo {

/// The folders that the game can reach. Resources are read-only; Pictures is the user's photo library.
enum class BaseDir { Resources, Documents, Temporary, Caches, Pictures };

/// A file or folder under a base folder. Resource names look like "assets/images/x.png"; the empty name
/// is the base folder itself.
struct FilePath {
    std::string name;
    BaseDir base = BaseDir::Resources;

    /// The entry of this folder that is called `entry`.
    FilePath operator/(std::string_view entry) const;

    /// The folder that this lies in. The base folder is its own parent.
    FilePath parent() const;

    bool operator==(const FilePath&) const = default;
    auto operator<=>(const FilePath&) const = default;
};

/// Whether `name` is one path component: not empty, "." or "..", and free of slashes of either kind and of
/// control characters. A name from outside passes this before it is used.
bool isPlainName(std::string_view name);

/// Whether `path` is one or more plain names joined by "/".
bool isPlainPath(std::string_view path);

/// The longest name, in bytes, that a file written here may have: the file system's limit less what a write adds to
/// the name of the copy that it fills first.
inline constexpr std::size_t kMaxFileNameBytes = 251;
/// Whether `path` is plain and each of its names is short enough for every file operation.
bool isStorablePath(std::string_view path);

}  // namespace tolvo
