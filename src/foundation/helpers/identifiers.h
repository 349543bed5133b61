#pragma once

#include <string>

#include "engine/core/random.h"

namespace tolvo {

/// 32 random lower-case hexadecimal digits.
inline std::string uuid() {
    constexpr std::size_t kDigits = 32;
    return rng().text(kDigits, kHexDigits);
}

/// `length` random letters and digits.
inline std::string getUID(std::size_t length) {
    return rng().text(length, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

}  // namespace tolvo
