#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvo {

/// Who a request goes to. Two addresses may share a secret only when their origins are equal.
struct Origin {
    std::string host;  ///< In lower case.
    int port = 0;

    bool isLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
    bool operator==(const Origin&) const = default;
};

/// The origin of an HTTPS address, read by the parser that sends the requests. Any other text has none.
std::optional<Origin> originOf(const std::string& url);

/// The text with every byte but ASCII letters and digits written as "%" and two upper-case digits.
std::string percentEncode(std::string_view text);

}  // namespace tolvo
