#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files by their own paths, for tools and tests. `files()` is the game's: it needs a running engine, and reaches only
/// the game's folders.
namespace tolvo::disk {

/// Nothing when there is no such file, or it cannot be read.
std::optional<std::string> read(const std::string& path);

/// Writes in place, and makes the file's folders. Throws an Error when it fails.
void write(const std::string& path, std::string_view bytes);

/// The same, but the path holds the whole new file or else what it held before.
void replace(const std::string& path, std::string_view bytes);

}  // namespace tolvo::disk
