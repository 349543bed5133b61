/*
 * Reads the origin of an address with libcurl's own URL parser, and percent-encodes text.
 */
#include "engine/http/url.h"

#include <algorithm>
#include <locale>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/files/numbers.h"

namespace tolvo {

std::optional<Origin> originOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The parser takes a C string and would overlook whatever follows a zero byte.
    if (url.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DISALLOW_USER) != CURLUE_OK) return std::nullopt;

    const auto part = [&](CURLUPart which) {
        char* found = nullptr;
        // An address without a port yields the scheme's default, 443, so it equals the same host
        // with ":443" written out.
        curl_url_get(parsed.get(), which, &found, CURLU_DEFAULT_PORT);
        std::string text = found ? found : "";
        curl_free(found);
        std::ranges::transform(text, text.begin(), [](char c) { return std::tolower(c, std::locale::classic()); });
        return text;
    };
    if (part(CURLUPART_SCHEME) != "https") return std::nullopt;
    return Origin{part(CURLUPART_HOST), parseInteger(part(CURLUPART_PORT)).value_or(0)};
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (std::isalnum(c, std::locale::classic())) {
            encoded += c;
        } else {
            // The cast keeps bytes from 0x80 up from turning negative: "é" in UTF-8 becomes
            // "%C3%A9", and a space "%20".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace tolvo
