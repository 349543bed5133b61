#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/files.h"

/// Work on lines, trees and names. Reading, writing, copying, renaming, deleting and testing one file is
/// `files()`. A folder's path may end in "/".
namespace tolvo::file_util {

/// The paths of a tree, each from the base folder.
struct Tree {
    std::vector<std::string> files;
    /// The root first, and every folder before those inside it.
    std::vector<std::string> folders;
};

/// The parts of "a/b.tar.gz": "a/", "b.tar.gz", "b" and ".tar.gz".
struct PathInfo {
    std::string dirname;
    std::string filename;
    std::string basename;
    std::string extname;
};

std::optional<std::vector<std::string>> readLines(const FilePath& file);

/// Works across base folders. The source stays unless the copy is whole.
Status move(const FilePath& from, const FilePath& to);

/// The names of a folder's files and folders.
std::optional<std::vector<std::string>> getFilesInDirectory(const FilePath& folder);
Tree dirRecursive(const FilePath& folder);

/// Makes a folder inside one that exists.
Status makeDirectory(const FilePath& parent, std::string_view name);
/// Makes a folder and those above it.
Status makeDirP(const FilePath& folder);
/// Removes a file, or a folder with all that is in it. With `keepRoot` a folder is left, empty.
Status removeDirRecursive(const FilePath& path, bool keepRoot = false);

PathInfo pathinfo(std::string_view path);

}  // namespace tolvo::file_util
