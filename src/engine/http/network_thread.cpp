/*
 * Drives libcurl's multi interface on a thread of its own. `start` and `cancel` queue orders under
 * the mutex and wake that thread. Its loop takes the orders, lets libcurl work, puts finished
 * replies into `ended_` and sleeps until something happens; `takeEnded` then hands the replies
 * over.
 */
#include "engine/http/network_thread.h"

#include <algorithm>
#include <utility>

namespace tolvo {
namespace {

/// A page of shared cars asks for all its pictures at once.
constexpr long kConnectionsPerHost = 6;

/// An order wakes the thread, and so does anything that libcurl waits for.
constexpr int kIdleWaitMs = 60'000;

}  // namespace

NetworkThread::NetworkThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

// The wake-up cuts short a poll that could last a minute. After the join no other thread uses the
// queues, so orders that were not taken go without the lock. They own easy handles, which must be
// gone before the global cleanup.
NetworkThread::~NetworkThread() {
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    orders_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void NetworkThread::start(RequestId id, HttpRequest request, const HttpLimits& limits) {
    post({id, std::make_unique<Transfer>(std::move(request), limits)});
}

void NetworkThread::cancel(RequestId id) {
    post({id, nullptr});
}

std::vector<EndedRequest> NetworkThread::takeEnded() {
    const std::lock_guard lock(mutex_);
    return std::exchange(ended_, {});
}

void NetworkThread::post(Order order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    // A wake-up sent while the thread is not polling makes its next poll return at once, so no
    // order is left waiting.
    curl_multi_wakeup(multi_);
}

void NetworkThread::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        takeOrders();
        int active = 0;
        curl_multi_perform(multi_, &active);
        collectEnded();
        curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
    while (!running_.empty()) drop(running_.begin()->first);
}

void NetworkThread::takeOrders() {
    std::unique_lock lock(mutex_);
    // The orders are swapped out so that callers need not wait while they are carried out. The
    // lock must be open again before `report`, which takes the same mutex.
    std::vector<Order> orders = std::exchange(orders_, {});
    lock.unlock();

    for (auto& [id, transfer] : orders) {
        if (!transfer) {
            drop(id);
        } else if (const CURLMcode added = curl_multi_add_handle(multi_, transfer->handle()); added != CURLM_OK) {
            report(id, HttpResponse::failure(curl_multi_strerror(added)));
        } else {
            running_[id] = std::move(transfer);
        }
    }
}

void NetworkThread::collectEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        const auto isItsTransfer = [&](const auto& entry) { return entry.second->handle() == message->easy_handle; };
        const auto& [id, transfer] = *std::ranges::find_if(running_, isItsTransfer);
        // `finish` reads the easy handle, and removing that handle makes `message` invalid, so the
        // drop comes last.
        report(id, transfer->finish(message->data.result));
        drop(id);
    }
}

void NetworkThread::report(RequestId id, HttpResponse response) {
    const std::lock_guard lock(mutex_);
    ended_.push_back({id, std::move(response)});
}

// The extracted entry keeps the transfer alive until libcurl has let go of its handle. An id that
// is not running changes nothing.
void NetworkThread::drop(RequestId id) {
    if (const auto entry = running_.extract(id)) curl_multi_remove_handle(multi_, entry.mapped()->handle());
}

}  // namespace tolvo
