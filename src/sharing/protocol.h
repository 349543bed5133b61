#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/config/config.h"

// What every exchange with the web service has in common. docs/sharing.md describes the whole protocol.
namespace tolvo::sharing {

/// What the child is told of a reply that is not what was asked for.
inline constexpr const char* kUnreadableReply = "Network Error: 999";

/// A request with the common headers. The key and the two ids go only to the service's own origin: a list may
/// send us anywhere for its files.
HttpRequest newRequest(const NetworkSettings& config, HttpMethod method, std::string url);

/// The text of the failure tip, or nothing when the reply is a success.
std::optional<std::string> failureOf(const HttpResponse& reply);

/// A value of a form's body.
std::string formEncode(std::string_view text);

/// The text with the deployment's keys and digest prefix struck out, so that it can be logged or shown.
std::string withoutSecrets(std::string text);

/// In debug mode, logs the label and the start of the text, without secrets.
void logExchange(std::string_view label, std::string_view text);
void logReply(const HttpResponse& reply);

}  // namespace tolvo::sharing
