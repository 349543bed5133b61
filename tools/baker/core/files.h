#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvo::baker {

/// Stands for a content: two contents with the same fingerprint are taken to be the same.
using Fingerprint = std::uint64_t;

Fingerprint fingerprintOf(std::string_view bytes);

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Writes a whole file or none, making its folders. Throws when it cannot.
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace tolvo::baker
