#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/files/file_path.h"

namespace tolvo {

struct ZipEntry {
    std::string name;
    std::string bytes;

    bool operator==(const ZipEntry&) const = default;
};

/// What an archive may unpack to. The sizes that it states itself are not trusted.
struct ZipLimits {
    size_t maxEntries = 256;
    size_t maxBytes = 64 << 20;  ///< Of all entries together.
};

/// The archive of the entries, in their order. Nothing when a name is repeated.
std::optional<std::string> encodeZip(const std::vector<ZipEntry>& entries);

/// The files in an archive, in its order. The archive is refused whole when it is damaged, passes a limit,
/// or holds a link, a repeated name or a name that is no plain relative path.
std::optional<std::vector<ZipEntry>> decodeZip(std::string_view archive, const ZipLimits& limits = {});

/// Packs the files under their bare names.
Status packZip(const FilePath& archive, const std::vector<FilePath>& sources);

/// The names of the files that `extractZip` would write, or nothing when it would refuse the archive.
std::optional<std::vector<std::string>> listZip(const FilePath& archive, const ZipLimits& limits = {});

/// Unpacks into `folder`, which is made when missing. A refused archive writes nothing.
Status extractZip(const FilePath& archive, const FilePath& folder, const ZipLimits& limits = {});

}  // namespace tolvo
