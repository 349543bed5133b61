/*
 * Reads, lists and changes files below the root of each base folder. `systemPath` turns a name
 * into a system path and refuses one that climbs out; changes go through `changeablePath`, which
 * also refuses resources and the base folders themselves. A write fills a copy beside the target
 * and renames it over the target, so the old content stays whole until the new is complete.
 * Failures are mostly told from `errno`, so no other system call may come between a failed step
 * and `failure`.
 */
#include "engine/files/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAsideSuffix = "@tmp";
/// What the file systems that the game runs on allow.
constexpr std::size_t kFileSystemNameBytes = 255;
// The copy's name must fit as well: 251 bytes and 4 of suffix make 255.
static_assert(kMaxFileNameBytes + kAsideSuffix.size() <= kFileSystemNameBytes);
constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0777;

/// Far beyond any file of the game's; keeps a stray one from taking all memory.
constexpr off_t kMaxReadBytes = 256 << 20;

// Owns one open descriptor and closes it at the end of its scope. It cannot be copied, since a
// second owner would close the same number again, perhaps after another file had been given it.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// The default for `error` is read anew at each call, so call this straight after the step that
// failed, or pass a code where `errno` may be stale.
Status failure(std::string_view action, const FilePath& path, int error = errno) {
    return Status::failure(
        fmt::format("Cannot {} \"{}\": {}", action, path.name, std::generic_category().message(error)));
}

// A zero byte would cut the path short at the system call, after the whole name had been checked.
// The added slashes let one search find ".." at either end too: "a/.." becomes "/a/../", while
// "a..b" passes.
bool staysInside(const std::string& name) {
    return !name.starts_with('/') && name.find('\0') == std::string::npos &&
           fmt::format("/{}/", name).find("/../") == std::string::npos;
}

// "." and "./" mean the base folder as much as the empty name does.
bool isBaseFolder(const FilePath& path) {
    return path.name.empty() || fs::path(path.name).lexically_normal() == ".";
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::File;
    if (S_ISDIR(mode)) return FileKind::Folder;
    return S_ISLNK(mode) ? FileKind::Link : FileKind::Other;
}

/// What the path itself is, whatever it may link to.
std::optional<FileKind> ownKind(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return kindOf(status.st_mode);
}

// The system may take only part of the bytes, or be interrupted by a signal; both go round again
// with what is left.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// Temporary files and caches need not outlast a power cut, and waiting for the disk would cost frames.
bool mustLast(const FilePath& path) {
    return path.base == BaseDir::Documents || path.base == BaseDir::Pictures;
}

/// A new name lasts once its folder is synced. Not every file system can do that, and the change has been
/// made either way, so there is no result.
void syncFolderOf(const FilePath& path, const std::string& systemPath) {
    if (!mustLast(path)) return;
    const Descriptor folder(fs::path(systemPath).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.number());
}

void makeRoot(const std::string& root) {
    std::error_code ignored;  // The step that needs the folder reports its absence.
    fs::create_directories(root, ignored);
}

}  // namespace

Files::Files(Folders folders) : folders_(std::move(folders)) {}

std::optional<std::string> Files::read(const FilePath& path) const {
    const auto source = systemPath(path);
    if (!source) return std::nullopt;
    const Descriptor file(*source, O_RDONLY | O_NONBLOCK);  // Opening a pipe would wait for a writer.
    struct stat status {};
    // Asks the open file, not the path, so that what is checked is what is then read.
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_size > kMaxReadBytes) return std::nullopt;

    std::string bytes(status.st_size, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.number(), bytes.data() + done, bytes.size() - done);
        // An end before the expected size means that the file shrank meanwhile; nothing is
        // returned rather than a part.
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) done += count;
    }
    return bytes;
}

std::string Files::readRequired(const FilePath& path) const {
    auto bytes = read(path);
    require(bytes.has_value(), "Cannot read \"{}\"", path.name);
    return std::move(*bytes);
}

std::optional<FileInfo> Files::info(const FilePath& path) const {
    const auto source = systemPath(path);
    struct stat status {};
    // Follows links: one to a file counts as a file, and one that leads nowhere gives nothing.
    if (!source || ::stat(source->c_str(), &status) != 0) return std::nullopt;
    return FileInfo{kindOf(status.st_mode), static_cast<std::uint64_t>(status.st_size), status.st_mtime};
}

bool Files::exists(const FilePath& path) const {
    const auto found = info(path);
    return found && found->kind != FileKind::Other;
}

bool Files::isFile(const FilePath& path) const {
    const auto found = info(path);
    return found && found->kind == FileKind::File;
}

bool Files::isFolder(const FilePath& path) const {
    const auto found = info(path);
    return found && found->kind == FileKind::Folder;
}

std::optional<std::vector<FolderEntry>> Files::list(const FilePath& folder) const {
    const auto source = systemPath(folder);
    // Outside the resources, a folder reached through a link is not listed, which also keeps
    // `emptyFolder` from clearing what lies behind one.
    if (!source || (folder.base != BaseDir::Resources && crossesLink(folder))) return std::nullopt;
    std::vector<FolderEntry> entries;
    std::error_code error;
    // `increment` reports through `error`, where `++` would throw.
    for (fs::directory_iterator entry(*source, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back({entry->path().filename(), ownKind(entry->path()).value_or(FileKind::Other)});
    }
    if (error) return std::nullopt;
    // The system lists entries in no set order.
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

std::optional<std::string> Files::systemPath(const FilePath& path) const {
    const std::string& root = folders_.root(path.base);
    if (root.empty() || !staysInside(path.name)) return std::nullopt;
    return root + '/' + path.name;
}

Status Files::write(const FilePath& path, std::string_view bytes) {
    const auto target = changeablePath(path);
    if (!target) return failure("write", path, EACCES);
    makeRoot(folders_.root(path.base));

    const std::string aside = *target + std::string(kAsideSuffix);
    Status status = writeAside(path, aside, bytes);
    // Renames only a complete copy. A refusing gate and a failing rename both set `errno`, so one
    // message serves for either.
    if (status && (!allows(DiskStep::Rename, path) || std::rename(aside.c_str(), target->c_str()) != 0)) {
        status = failure("write", path);
    }
    if (status) {
        syncFolderOf(path, *target);
    } else {
        ::unlink(aside.c_str());
    }
    return status;
}

Status Files::append(const FilePath& path, std::string_view bytes) {
    // A missing file starts empty, but one that exists and cannot be read is an error: writing
    // then would replace its content with the new bytes alone.
    auto content = exists(path) ? read(path) : std::string();
    if (!content) return failure("read", path, EIO);
    return write(path, content->append(bytes));
}

Status Files::copy(const FilePath& from, const FilePath& to) {
    const auto bytes = read(from);
    return bytes ? write(to, *bytes) : failure("read", from, exists(from) ? EIO : ENOENT);
}

Status Files::rename(const FilePath& from, const std::string& newName) {
    // The new name counts from the base folder, not from the old one's folder: "a/b" renamed to
    // "c" leaves "a".
    const FilePath to{newName, from.base};
    const auto source = changeablePath(from);
    const auto target = changeablePath(to);
    if (!source || !target || crossesLink(from.parent())) return failure("rename", from, EACCES);
    if (!allows(DiskStep::Rename, to) || std::rename(source->c_str(), target->c_str()) != 0) {
        return failure("rename", from);
    }
    syncFolderOf(to, *target);
    return Status::success();
}

Status Files::deleteFile(const FilePath& path) {
    return removeEntry(path, ::unlink);
}

Status Files::makeFolders(const FilePath& folder) {
    if (folder.base == BaseDir::Resources || !systemPath(folder)) return failure("make", folder, EACCES);
    if (isBaseFolder(folder)) makeRoot(folders_.root(folder.base));
    if (isFolder(folder)) return Status::success();
    if (isBaseFolder(folder)) return failure("make", folder, ENOENT);

    // Parents first, until one exists: for "a/b/c" with only "a" there, this makes "a/b", then
    // "a/b/c".
    if (Status above = makeFolders(folder.parent()); !above) return above;
    // Has a value here, as resources, names that climb out and the base folder have all returned
    // above.
    const std::string target = *changeablePath(folder);
    if (!allows(DiskStep::MakeFolder, folder) || ::mkdir(target.c_str(), kFolderMode) != 0) {
        return failure("make", folder);
    }
    syncFolderOf(folder, target);
    return Status::success();
}

Status Files::removeFolder(const FilePath& folder) {
    return removeEntry(folder, ::rmdir);
}

Status Files::removeTree(const FilePath& path) {
    const auto target = changeablePath(path);
    if (!target) return failure("remove", path, EACCES);
    const auto kind = ownKind(*target);
    // Already gone is as good as removed. `errno` is still that of the `lstat` in `ownKind`.
    if (!kind) return errno == ENOENT ? Status::success() : failure("remove", path);
    // A link to a folder is of kind Link, so the link goes and the folder behind it stays.
    if (kind != FileKind::Folder) return deleteFile(path);
    const Status emptied = emptyFolder(path);
    return emptied ? removeFolder(path) : emptied;
}

Status Files::emptyFolder(const FilePath& folder) {
    const auto entries = list(folder);
    // A folder that is not there counts as empty; one that is there but could not be listed is a
    // failure.
    if (!entries) return systemPath(folder) && !info(folder) ? Status::success() : failure("empty", folder, EACCES);
    Status outcome = Status::success();
    for (const FolderEntry& entry : *entries) {
        // Goes on after a failure, to remove as much as it can, and returns the last one.
        if (Status removed = removeTree(folder / entry.name); !removed) outcome = std::move(removed);
    }
    return outcome;
}

bool Files::allows(DiskStep step, const FilePath& path) const {
    if (!gate_ || gate_(step, path)) return true;
    // Callers build their message from `errno`, so a refusal reads like a full disk.
    errno = ENOSPC;
    return false;
}

// Tests each step below the root, the last included: for "a/b", first "a", then "a/b". A missing
// one is no link.
bool Files::crossesLink(const FilePath& folder) const {
    fs::path walked = folders_.root(folder.base);
    for (const fs::path& component : fs::path(folder.name)) {
        walked /= component;
        if (ownKind(walked) == FileKind::Link) return true;
    }
    return false;
}

/// Without a last "/" or "/.", through which the system would follow a link.
std::optional<std::string> Files::changeablePath(const FilePath& path) const {
    if (path.base == BaseDir::Resources || !systemPath(path) || isBaseFolder(path)) return std::nullopt;
    // "a/./b/" becomes "a/b/", and then "a/b".
    std::string name = fs::path(path.name).lexically_normal();
    if (name.ends_with('/')) name.pop_back();
    return systemPath({name, path.base});
}

Status Files::writeAside(const FilePath& path, const std::string& aside, std::string_view bytes) {
    if (!allows(DiskStep::Create, path)) return failure("write", path);
    // Truncating clears a copy left by an interrupted write. A link of that name makes the opening
    // fail instead of being written through, and a pipe does not block it.
    const Descriptor file(aside, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
    // Stops at the first step that fails, which leaves its `errno`. The sync comes before the
    // caller's rename, or a power cut could leave the new name on content that never reached the
    // disk.
    const bool written = file.isOpen() && allows(DiskStep::Write, path) && writeAll(file, bytes) &&
                         (!mustLast(path) || (allows(DiskStep::Sync, path) && ::fsync(file.number()) == 0));
    return written ? Status::success() : failure("write", path);
}

Status Files::removeEntry(const FilePath& path, int (*remove)(const char*)) {
    const auto target = changeablePath(path);
    // Only the parent is tested, because `unlink` and `rmdir` act on the last name itself and do
    // not follow it.
    if (!target || crossesLink(path.parent())) return failure("remove", path, EACCES);
    if (!allows(DiskStep::Delete, path) || remove(target->c_str()) != 0) return failure("remove", path);
    return Status::success();
}

}  // namespace tolvo
