/*
 * Turns a request into options on a libcurl easy handle and gathers the reply. The constructor
 * sets every option. As the transfer runs, libcurl passes pieces of the body to `onBody`, and
 * `finish` joins them with the status and the headers. libcurl holds pointers to this object and
 * its members, so it must stay in place until the handle is done.
 */
#include "engine/http/transfer.h"

#include <fmt/core.h>

#include "engine/http/url.h"

namespace tolvo {

Transfer::Transfer(HttpRequest request, const HttpLimits& limits)
    : request_(std::move(request)), maxBodyBytes_(limits.replyBytes) {
    setDestination();
    setContent();
    setLimits(limits);
    set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    set(CURLOPT_WRITEDATA, this);
}

HttpResponse Transfer::finish(CURLcode result) {
    // `onBody` refuses a piece only when the body would pass its limit, and libcurl reports that
    // refusal as a write error.
    if (result == CURLE_WRITE_ERROR) return HttpResponse::failure("The reply is too large");
    if (result != CURLE_OK) return HttpResponse::failure(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
    constexpr int lastRequest = -1;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle(), CURLH_HEADER, lastRequest, header));) {
        // `set` replaces, so of a header that the reply repeats only the last value is kept.
        response.headers.set(header->name, header->value);
    }
    return response;
}

// Needs an address that `originOf` accepts. With a `caFile` the certificate directory is switched
// off too, or libcurl could go on trusting what lies there.
void Transfer::setDestination() {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    if (originOf(request_.url)->isLoopback()) set(CURLOPT_PROXY, "");
    if (!request_.caFile.empty()) {
        set(CURLOPT_CAINFO, request_.caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

void Transfer::setContent() {
    if (request_.method == HttpMethod::Head) set(CURLOPT_NOBODY, 1L);
    // libcurl does not copy these bytes; they stay in `request_`. The explicit size lets a body
    // hold zero bytes.
    if (request_.method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        set(CURLOPT_POSTFIELDS, request_.body.data());
        // Without this libcurl would label the body as a web form. It must precede the loop that
        // copies the headers.
        if (!request_.headers.get("Content-Type")) request_.headers.set("Content-Type", "application/octet-stream");
    }
    // To libcurl "name:" means "leave this header out", and "name;" is a header with an empty value.
    addHeaderLine("Expect:");
    for (const auto& [name, value] : request_.headers) {
        addHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    }
    set(CURLOPT_HTTPHEADER, headerLines_.get());
}

void Transfer::setLimits(const HttpLimits& limits) {
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.silence.count()));
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.silence.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // A cancelled request does not wait for its name lookup.
}

// The append returns the head of the list, a new one for the first line, so ownership is let go
// and taken back.
void Transfer::addHeaderLine(const std::string& line) {
    headerLines_.reset(curl_slist_append(headerLines_.release(), line.c_str()));
}

std::size_t Transfer::onBody(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // A body of exactly the limit passes; one byte more ends the transfer.
    if (transfer.body_.size() + count > transfer.maxBodyBytes_) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
}

}  // namespace tolvo
