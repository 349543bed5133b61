#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_path.h"

namespace tolvo {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// The headers of a request or a reply, in their order. Names ignore case.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> headers);

    /// Adds the header, or replaces the one of that name.
    void set(std::string name, std::string value);
    std::optional<std::string> get(std::string_view name) const;

    bool empty() const { return headers_.empty(); }
    auto begin() const { return headers_.begin(); }
    auto end() const { return headers_.end(); }

private:
    std::vector<HttpHeader> headers_;
};

/// Names a request, to cancel it. The default names none.
enum class RequestId : std::uint64_t {};

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    std::string body;                  ///< Of a POST.
    std::optional<FilePath> bodyFile;  ///< Sent in place of `body`. It is read as the request starts.
    std::string caFile;                ///< Certificates to trust in place of the system's; a path on this machine.
};

/// How a request ended. Any status is a reply, a redirect and one of 400 or more included.
struct HttpResponse {
    bool isError = false;  ///< No whole reply came; only `error` is set.
    std::string error;     ///< Holds nothing of the request, so it can be shown and logged.
    int status = 0;
    HttpHeaders headers;
    std::string body;

    static HttpResponse failure(std::string error) { return {.isError = true, .error = std::move(error)}; }
};

struct EndedRequest {
    RequestId id;
    HttpResponse response;
};

/// A request that passes one of these fails. The times are real time, not the game's clock.
struct HttpLimits {
    std::chrono::seconds silence{15};  ///< To connect, and afterwards without any progress.
    std::chrono::milliseconds total{60'000};
    size_t replyBytes = 16 << 20;
};

}  // namespace tolvo
