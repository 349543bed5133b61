/*
 * Keeps a header list in which a name occurs once at most, whatever its case, because `set` and
 * `get` match names with the same predicate.
 */
#include "engine/http/message.h"

#include <algorithm>

namespace tolvo {
namespace {

auto named(std::string_view name) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return [=](const HttpHeader& header) { return std::ranges::equal(header.name, name, {}, lower, lower); };
}

}  // namespace

HttpHeaders::HttpHeaders(std::initializer_list<HttpHeader> headers) {
    for (const HttpHeader& header : headers) set(header.name, header.value);
}

void HttpHeaders::set(std::string name, std::string value) {
    // The predicate only views `name`, so the erase comes before the move. A replaced header goes
    // to the end.
    std::erase_if(headers_, named(name));
    headers_.push_back({std::move(name), std::move(value)});
}

std::optional<std::string> HttpHeaders::get(std::string_view name) const {
    const auto found = std::ranges::find_if(headers_, named(name));
    if (found == headers_.end()) return std::nullopt;
    return found->value;
}

}  // namespace tolvo
