#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace tolvo::baker {

/// Stands for a content: two contents with the same fingerprint are taken to be the same.
using Fingerprint = std::uint64_t;

inline Fingerprint fingerprintOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

}  // namespace tolvo::baker
