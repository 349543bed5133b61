#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The service's own files, by their paths on this machine. It cannot use `files()`: that is the game's, which may
/// run in the same process.
namespace tolvo::disk {

std::optional<std::string> read(const std::string& path);
/// Makes the file's folders too. Throws an Error when it fails.
void write(const std::string& path, std::string_view bytes);

/// The entries of the folder that are named by a number, the highest first.
std::vector<int> numbersIn(const std::string& folder);
int nextNumberIn(const std::string& folder);

}  // namespace tolvo::disk
