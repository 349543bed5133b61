#pragma once

#include <string>
#include <string_view>

namespace tolvo {

/// In lower-case hexadecimal.
std::string md5(std::string_view bytes);
std::string sha512(std::string_view bytes);
/// The same, keyed (HMAC).
std::string keyedSha512(std::string_view key, std::string_view bytes);

}  // namespace tolvo
