#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/transfer.h"

namespace tolvo {

/// Runs the transfers away from the game's thread, where loading the trusted certificates or a TLS
/// handshake would cost frames. Only plain values cross between the two. Private to the HTTP client.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();

    void start(RequestId id, HttpRequest request, const HttpLimits& limits);
    void cancel(RequestId id);

    /// What has ended since the last call, in the order it ended. A cancelled transfer may be among it.
    std::vector<EndedRequest> takeEnded();

private:
    struct Order {
        RequestId id;
        std::unique_ptr<Transfer> transfer;  ///< None cancels.
    };

    void post(Order order);
    void run(const std::stop_token& stop);
    void takeOrders();
    void collectEnded();
    void report(RequestId id, HttpResponse response);
    void drop(RequestId id);

    CURLM* multi_;
    std::map<RequestId, std::unique_ptr<Transfer>> running_;  ///< The network thread's alone.

    std::mutex mutex_;  ///< Guards the two queues.
    std::vector<Order> orders_;
    std::vector<EndedRequest> ended_;

    std::jthread thread_;
};

}  // namespace tolvo
