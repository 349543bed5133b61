/*
 * Declares the owner of all that a libcurl transfer points to while it runs: the request, the
 * header lines, the reply's body and the easy handle.
 */
#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/http/message.h"

namespace tolvo {

/// One checked request as libcurl sees it, and the reply so far. Private to the HTTP client.
class Transfer {
public:
    Transfer(HttpRequest request, const HttpLimits& limits);
    // The handle holds `this` and pointers into `request_`, so a copy would share them. This rules
    // out moving as well.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    HttpResponse finish(CURLcode result);

private:
    // `curl_easy_setopt` is variadic and converts nothing: a number must already be a `long` or
    // `curl_off_t`, as the option demands.
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void setDestination();
    void setContent();
    void setLimits(const HttpLimits& limits);
    void addHeaderLine(const std::string& line);

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self);

    HttpRequest request_;
    std::size_t maxBodyBytes_;
    std::string body_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines_{nullptr, curl_slist_free_all};
    // Declared last, so it is destroyed first, while the header lines and the body it points to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace tolvo
