#include "foundation/storage/file_util.h"

#include <algorithm>
#include <sstream>

namespace tolvo::file_util {
namespace {

/// "a/b/" and "/a/b/" both name the folder "a/b".
FilePath asFolder(FilePath path) {
    if (!path.name.ends_with('/')) return path;
    path.name.pop_back();
    if (path.name.starts_with('/')) path.name.erase(0, 1);
    return path;
}

void collect(const FilePath& folder, Tree& tree) {
    tree.folders.push_back(folder.name);
    for (const FolderEntry& entry : files().list(folder).value_or(std::vector<FolderEntry>())) {
        if (entry.kind == FileKind::Folder) {
            collect(folder / entry.name, tree);
        } else {
            tree.files.push_back((folder / entry.name).name);
        }
    }
}

}  // namespace

std::optional<std::vector<std::string>> readLines(const FilePath& file) {
    const auto text = files().read(file);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream stream(*text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

Status move(const FilePath& from, const FilePath& to) {
    if (Status copied = files().copy(from, to); !copied || from == to) return copied;
    return files().deleteFile(from);
}

std::optional<std::vector<std::string>> getFilesInDirectory(const FilePath& folder) {
    const auto entries = files().list(asFolder(folder));
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const FolderEntry& entry : *entries) {
        if (entry.name != ".DS_Store") names.push_back(entry.name);
    }
    return names;
}

Tree dirRecursive(const FilePath& folder) {
    Tree tree;
    collect(asFolder(folder), tree);
    return tree;
}

Status makeDirectory(const FilePath& parent, std::string_view name) {
    const FilePath folder = asFolder(parent);
    if (!folder.name.empty() && !files().isFolder(folder)) return Status::failure("Parent directory doesn't exist.");
    return files().makeFolders(folder / name);
}

Status makeDirP(const FilePath& folder) {
    return files().makeFolders(asFolder(folder));
}

Status removeDirRecursive(const FilePath& path, bool keepRoot) {
    const FilePath root = asFolder(path);
    return keepRoot && !files().isFile(root) ? files().emptyFolder(root) : files().removeTree(root);
}

PathInfo pathinfo(std::string_view path) {
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::string filename(path.substr(nameStart));
    const std::size_t dot = std::min(filename.find('.'), filename.size());
    return {std::string(path.substr(0, nameStart)), filename, filename.substr(0, dot), filename.substr(dot)};
}

}  // namespace tolvo::file_util
