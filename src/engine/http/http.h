#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/service.h"
#include "engine/http/message.h"

namespace tolvo {

class NetworkThread;

/// The HTTPS client. It verifies certificates, follows no redirect and never makes a frame wait. Nothing is
/// set up before the first request.
class Http : public Service<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    /// Starts a request that ends with `owner`. `onDone` may be empty. It runs once, from a later `update`,
    /// unless the request has been cancelled. A request that may not be sent (not HTTPS, a line break in a
    /// header, an unreadable body file) ends the same way, as an error.
    RequestId request(const Lifetime& owner, HttpRequest request, Callback onDone);

    /// Harmless once the request has ended.
    void cancel(RequestId id);

    bool hasPending() const;

    /// Calls back for the requests that have ended. Once a step.
    void update();

    /// For the requests started from now on.
    void setLimits(const HttpLimits& limits) { limits_ = limits; }

private:
    struct Pending {
        Lifetime owner;
        Callback onDone;
    };

    void cancelOrphans();

    HttpLimits limits_;
    std::uint64_t lastId_ = 0;
    std::map<RequestId, Pending> pending_;
    std::vector<EndedRequest> refused_;
    std::unique_ptr<NetworkThread> network_;
};

inline Http& http() {
    return Http::get();
}

}  // namespace tolvo
