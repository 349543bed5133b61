#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/files/file_path.h"
#include "engine/files/folders.h"

namespace tolvo {

enum class FileKind { File, Folder, Link, Other };

struct FileInfo {
    FileKind kind = FileKind::File;
    std::uint64_t size = 0;     ///< Bytes.
    std::int64_t modified = 0;  ///< Seconds since 1970.
};

struct FolderEntry {
    std::string name;
    FileKind kind = FileKind::File;
};

/// The steps by which the disk changes.
enum class DiskStep { Create, Write, Sync, Rename, Delete, MakeFolder };

/// Every file that the game reads or writes. No path leaves its base folder: an absolute one, or one with
/// "..", names nothing. Reading follows links; listing and removing never do, except among the resources,
/// which a build may link together and which cannot be changed.
///
/// The reason for a failure names the file but never its base folder, so it can go into a report.
class Files : public Service<Files> {
public:
    explicit Files(Folders folders);

    const Folders& folders() const { return folders_; }

    /// The whole file, or nothing when it is missing, unreadable or not a plain file.
    std::optional<std::string> read(const FilePath& path) const;

    /// The whole of a file that the game cannot do without. Throws an Error that names it.
    std::string readRequired(const FilePath& path) const;

    std::optional<FileInfo> info(const FilePath& path) const;
    bool exists(const FilePath& path) const;  ///< As a file or a folder.
    bool isFile(const FilePath& path) const;
    bool isFolder(const FilePath& path) const;

    /// A folder's entries in the order of their names, or nothing when it cannot be listed.
    std::optional<std::vector<FolderEntry>> list(const FilePath& folder) const;

    /// The path on this machine, for a library that reads the file itself. Never write through it.
    std::optional<std::string> systemPath(const FilePath& path) const;

    /// Replaces the file in one step, by way of a synced file with "@tmp" after its name: whenever the
    /// power fails, the file is whole, in its old form or its new. Its folder must exist.
    Status write(const FilePath& path, std::string_view bytes);

    /// Adds to the end of the file, or makes it. As safe as `write`.
    Status append(const FilePath& path, std::string_view bytes);

    Status copy(const FilePath& from, const FilePath& to);

    /// Renames a file or a folder within its base folder. A file already called `newName` is replaced.
    Status rename(const FilePath& from, const std::string& newName);

    Status deleteFile(const FilePath& path);

    /// Makes the folder and those above it. One that exists already is a success.
    Status makeFolders(const FilePath& folder);

    /// Removes a folder that is empty.
    Status removeFolder(const FilePath& folder);

    /// Removes a file, or a folder with all that is in it, going on past what cannot be removed. Something
    /// that does not exist is a success; a base folder itself is refused.
    Status removeTree(const FilePath& path);

    /// Removes all that is in a folder.
    Status emptyFolder(const FilePath& folder);

    /// For tests of a full disk or a sudden end: asked before every step. Answering false fails the step
    /// for lack of space.
    using DiskGate = std::function<bool(DiskStep step, const FilePath& path)>;
    void setDiskGate(DiskGate gate) { gate_ = std::move(gate); }

private:
    bool allows(DiskStep step, const FilePath& path) const;
    bool crossesLink(const FilePath& folder) const;
    std::optional<std::string> changeablePath(const FilePath& path) const;
    Status writeAside(const FilePath& path, const std::string& aside, std::string_view bytes);
    Status removeEntry(const FilePath& path, int (*remove)(const char*));

    Folders folders_;
    DiskGate gate_;
};

inline Files& files() {
    return Files::get();
}

}  // namespace tolvo
