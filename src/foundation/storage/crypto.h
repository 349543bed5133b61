#pragma once

#include <optional>
#include <string>

#include "engine/files/file_path.h"

namespace tolvo::crypto {

/// The digest that goes with an upload: the MD5, in hexadecimal, of the deployment's prefix followed by the
/// file. Nothing when the file cannot be read.
std::optional<std::string> calculateMD5(const FilePath& file);

}  // namespace tolvo::crypto
