/*
 * Builds the requests to the web service, judges its replies and logs both. A request takes the
 * configured headers, less the private ones when the address is not of the service's origin.
 * failureOf turns a reply into a tip or nothing, and logReply leans on it to decide on its last
 * line. What is logged passes through withoutSecrets in logExchange, or is reduced to a byte
 * count.
 */
#include "sharing/protocol.h"

#include <algorithm>
#include <array>

#include "engine/http/url.h"
#include "foundation/config/app.h"
#include "foundation/log/logger.h"
#include "foundation/text/string_ext.h"

namespace tolvo::sharing {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr std::size_t kMaxLoggedBytes = 2000;
constexpr std::string_view kSuccessCode = "1";
constexpr std::array kPrivateHeaders{"x-kesi-key", "x-kesi-device_id", "x-kesi-install_id"};
constexpr std::array kFileTypes{"image/", "application/zip", "application/json"};

// An address without an origin fails here first, so two unreadable addresses never count as equal.
bool isServiceAddress(const NetworkSettings& config, const std::string& url) {
    const std::optional<Origin> origin = originOf(url);
    return origin && origin == originOf(config.baseURL);
}

/// Plain files come without a code of the service's.
bool isFile(const HttpHeaders& headers) {
    const std::string type = headers.get("Content-Type").value_or("");
    // The type is searched for anywhere in the header, so "application/json; charset=utf-8"
    // matches too.
    return std::ranges::any_of(kFileTypes, [&](const char* each) { return type.find(each) != std::string::npos; });
}

}  // namespace

HttpRequest newRequest(const NetworkSettings& config, HttpMethod method, std::string url) {
    // Asked before the next line moves the address away.
    const bool isTrusted = isServiceAddress(config, url);
    HttpRequest request{.url = std::move(url), .method = method, .caFile = APP().config.service.caFile};
    for (const auto& [name, value] : config.genHeaders()) {
        const bool isPrivate = std::ranges::find(kPrivateHeaders, name) != kPrivateHeaders.end();
        if (isTrusted || !isPrivate) request.headers.set(name, value);
    }
    request.headers.set("Accept", "application/json");
    return request;
}

// The checks run from the outside in: transport, status, then the service's code. With status 200,
// code "1" is a success and code "5" gives "Network Error: 5". Without a code, "image/png" is a
// success and "text/html" gives kUnreadableReply.
std::optional<std::string> failureOf(const HttpResponse& reply) {
    if (reply.isError) return "Network Unavailable: " + reply.error;
    if (reply.status >= kFirstErrorStatus) return "Network Error: " + reply.body;
    const std::optional<std::string> code = reply.headers.get("x-kesi-code");
    if (code ? *code == kSuccessCode : isFile(reply.headers)) return std::nullopt;
    return code ? "Network Error: " + *code : kUnreadableReply;
}

std::string formEncode(std::string_view text) {
    // Line breaks are widened before encoding, and spaces become "+" after it, or the "+" would be
    // encoded itself: "a b\nc" ends as "a+b%0D%0Ac".
    return string_ext::replace(percentEncode(string_ext::replace(text, "\n", "\r\n")), "%20", "+");
}

std::string withoutSecrets(std::string text) {
    const ServiceSettings& service = APP().config.service;
    for (const std::string* secret : {&service.apiKey, &service.securityKey, &service.digestPrefix}) {
        // An unset key has nothing to strike out, and an empty search text is no use to replace.
        if (!secret->empty()) text = string_ext::replace(text, *secret, "***");
    }
    return text;
}

void logExchange(std::string_view label, std::string_view text) {
    if (!Log().getDebugMode()) return;
    const bool isBinary = text.find('\0') != std::string_view::npos;
    const std::string shown = isBinary ? fmt::format("({} bytes)", text.size()) : withoutSecrets(std::string(text));
    // Cut only after the secrets are struck out, or half a key could survive at the cut.
    Log().debug(fmt::format("{} {}", label, shown.substr(0, kMaxLoggedBytes)));
}

void logReply(const HttpResponse& reply) {
    if (reply.isError) return logExchange("Error A:", reply.error);
    if (reply.status >= kFirstErrorStatus) return logExchange("Error B:", reply.body);
    std::string headers;
    for (const auto& [name, value] : reply.headers) headers += fmt::format("{}: {}; ", name, value);
    logExchange("event.responseHeaders :", headers);
    logExchange("event.response :", reply.body);
    // Transport and status errors have returned above, so only a missing or different code leads
    // here.
    if (failureOf(reply)) logExchange("Error C:", reply.headers.get("x-kesi-code").value_or("999") + " " + reply.body);
}

}  // namespace tolvo::sharing
