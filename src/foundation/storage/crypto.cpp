/*
 * Hashes a configured prefix followed by the whole file, so digests compare only under the same
 * prefix; a failed read prints its cause and gives nothing.
 */
#include "foundation/storage/crypto.h"

#include "engine/core/console.h"
#include "engine/files/digest.h"
#include "engine/files/files.h"
#include "foundation/config/app.h"

namespace tolvo::crypto {

std::optional<std::string> calculateMD5(const FilePath& file) {
    if (const auto bytes = files().read(file)) return md5(APP().config.service.digestPrefix + *bytes);
    printLine(files().exists(file) ? "Error: read error!" : "Error: file does not exist");
    return std::nullopt;
}

}  // namespace tolvo::crypto
