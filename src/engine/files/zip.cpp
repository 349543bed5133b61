/*
 * Packs and unpacks zip archives in memory with libzip; the functions that take a `FilePath` move
 * whole files through `files()` and leave the format to `encodeZip` and `decodeZip`. The libzip
 * handles sit in owners that free them, and are released where libzip takes over or a call frees
 * them itself. `listZip` and `extractZip` both start from `readZip`, so under equal limits they
 * refuse the same archives.
 */
#include "engine/files/zip.h"

#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <zip.h>

#include "engine/files/files.h"

namespace tolvo {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryReader = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// An entry made on Unix keeps its file mode in the upper half of its attributes.
constexpr int kModeShift = 16;

Source sourceOver(std::string_view bytes) {
    // The source refers to the caller's bytes without copying them, so they must outlive it and
    // any archive opened over it.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive openArchive(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    // Without this, the archive and `source` would both give up the same reference. A failed
    // opening takes none, so none is added.
    if (archive) zip_source_keep(source.get());  // The archive has taken over one reference.
    return archive;
}

// A name that the archive already holds makes `zip_file_add` fail, which is how `encodeZip`
// refuses duplicates. On success the archive owns the source; on failure it must be freed here.
// The bytes are read only at `zip_close`, so the entry must last until then.
bool addEntry(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* content = sourceOver(entry.bytes).release();
    if (content && zip_file_add(archive, entry.name.c_str(), content, ZIP_FL_ENC_GUESS) >= 0) return true;
    zip_source_free(content);
    return false;
}

std::optional<std::string> contentOf(const Source& source) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source.get(), &stat) != 0 || zip_source_open(source.get()) != 0) return std::nullopt;
    std::string bytes(stat.size, '\0');
    const bool whole = zip_source_read(source.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
    zip_source_close(source.get());
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0) return false;
    // A link's mode, such as 0120777, leaves S_IFLNK and is refused. Zero means that no file type
    // was recorded, and passes.
    const mode_t type = (attributes >> kModeShift) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Reads to the very end, where the checksum is tested.
std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    const EntryReader reader(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!reader) return std::nullopt;
    std::string bytes;
    char block[1 << 14];
    while (const zip_int64_t count = zip_fread(reader.get(), block, sizeof block)) {
        // Tested before the block is appended: with 20000 bytes allowed, blocks of 16384 and 3616
        // pass and one byte more refuses the entry. A negative count is a read error, a wrong
        // checksum included.
        if (count < 0 || bytes.size() + count > maxBytes) return std::nullopt;
        bytes.append(block, count);
    }
    return bytes;
}

std::optional<std::vector<ZipEntry>> readZip(const FilePath& archive, const ZipLimits& limits) {
    const auto bytes = files().read(archive);
    return bytes ? decodeZip(*bytes, limits) : std::nullopt;
}

}  // namespace

std::optional<std::string> encodeZip(const std::vector<ZipEntry>& entries) {
    const Source buffer = sourceOver({});
    Archive archive = openArchive(buffer, ZIP_TRUNCATE);
    const auto add = [&](const ZipEntry& entry) { return addEntry(archive.get(), entry); };
    if (!archive || !std::ranges::all_of(entries, add)) return std::nullopt;
    // `zip_close` frees the archive only when it succeeds, so the owner must let go first, and a
    // failure still needs `zip_discard`.
    zip_t* closing = archive.release();
    // For an archive without entries libzip writes nothing, so there is no content to read back.
    if (zip_close(closing) == 0) return entries.empty() ? std::string() : contentOf(buffer);
    zip_discard(closing);
    return std::nullopt;
}

std::optional<std::vector<ZipEntry>> decodeZip(std::string_view archive, const ZipLimits& limits) {
    const Source source = sourceOver(archive);
    const Archive opened = openArchive(source, ZIP_RDONLY);
    if (!opened) return std::nullopt;
    const zip_uint64_t count = zip_get_num_entries(opened.get(), 0);
    if (count > limits.maxEntries) return std::nullopt;

    std::vector<ZipEntry> entries;
    std::size_t bytesLeft = limits.maxBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* stored = zip_get_name(opened.get(), index, ZIP_FL_ENC_RAW);
        std::string name = stored ? stored : "";
        const bool isFolder = name.ends_with('/');
        if (isFolder) name.pop_back();
        if (!isPlainPath(name) || !isFileOrFolder(opened.get(), index)) return std::nullopt;
        // A folder passes the same checks of name and type as a file but is not returned.
        if (isFolder) continue;

        auto bytes = readEntry(opened.get(), index, bytesLeft);
        if (!bytes || std::ranges::count(entries, name, &ZipEntry::name) > 0) return std::nullopt;
        // All entries share one budget: after one of 10 MiB, the default of 64 MiB leaves 54.
        // `readEntry` returns no more than was left, so this cannot wrap.
        bytesLeft -= bytes->size();
        entries.push_back({std::move(name), std::move(*bytes)});
    }
    return entries;
}

Status packZip(const FilePath& archive, const std::vector<FilePath>& sources) {
    std::vector<ZipEntry> entries;
    for (const FilePath& source : sources) {
        auto bytes = files().read(source);
        if (!bytes) return Status::failure(fmt::format("Cannot read \"{}\"", source.name));
        // Without a slash `rfind` gives npos, and npos + 1 is 0, which keeps the whole name. Two
        // sources with the same bare name make the packing fail.
        entries.push_back({source.name.substr(source.name.rfind('/') + 1), std::move(*bytes)});
    }
    const auto packed = encodeZip(entries);
    return packed ? files().write(archive, *packed) : Status::failure(fmt::format("Cannot pack \"{}\"", archive.name));
}

std::optional<std::vector<std::string>> listZip(const FilePath& archive, const ZipLimits& limits) {
    const auto entries = readZip(archive, limits);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const ZipEntry& entry : *entries) names.push_back(entry.name);
    return names;
}

Status extractZip(const FilePath& archive, const FilePath& folder, const ZipLimits& limits) {
    const auto entries = readZip(archive, limits);
    if (!entries) return Status::failure(fmt::format("\"{}\" is missing, damaged or unsafe", archive.name));
    // A step that fails ends the loop and leaves the files written before it in place.
    for (const ZipEntry& entry : *entries) {
        const FilePath target = folder / entry.name;
        if (Status made = files().makeFolders(target.parent()); !made) return made;
        if (Status written = files().write(target, entry.bytes); !written) return written;
    }
    return Status::success();
}

}  // namespace tolvo
