/*
 * Takes requests, hands the valid ones to a network thread and delivers the outcomes from
 * `update`, on the thread that calls it. `pending_` ties an id to its owner and callback; an
 * outcome whose id has no entry there is dropped, which is how a cancelled request stays silent. A
 * refused request waits in `refused_` for the next `update`, so `request` itself never calls back.
 */
#include "engine/http/http.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/files/files.h"
#include "engine/http/network_thread.h"
#include "engine/http/url.h"

namespace tolvo {
namespace {

bool isWellFormed(const HttpHeader& header) {
    // Names are held to visible ASCII. A colon would end the name early, just as a line break in a
    // value would start another header.
    const auto fitsName = [](char c) { return c > ' ' && c <= '~' && c != ':' && c != ';'; };
    const auto fitsValue = [](char c) { return c != '\r' && c != '\n' && c != '\0'; };
    return !header.name.empty() && std::ranges::all_of(header.name, fitsName) &&
           std::ranges::all_of(header.value, fitsValue);
}

/// Checks the request and reads its body file.
Status prepare(HttpRequest& request) {
    if (!originOf(request.url)) return Status::failure("Not an HTTPS address");
    if (!std::ranges::all_of(request.headers, isWellFormed)) return Status::failure("A header is malformed");
    if (request.bodyFile) {
        auto bytes = files().read(*request.bodyFile);
        if (!bytes) return Status::failure("Cannot read the file to send");
        request.body = std::move(*bytes);
    }
    return Status::success();
}

}  // namespace

Http::Http() = default;
Http::~Http() = default;

RequestId Http::request(const Lifetime& owner, HttpRequest request, Callback onDone) {
    const RequestId id{++lastId_};
    if (!owner.isAlive()) return id;
    // Entered before the request is started or refused, since `update` drops an outcome without an
    // entry.
    pending_[id] = {owner, std::move(onDone)};
    if (const Status prepared = prepare(request)) {
        if (!network_) network_ = std::make_unique<NetworkThread>();
        network_->start(id, std::move(request), limits_);
    } else {
        refused_.push_back({id, HttpResponse::failure(prepared.reason())});
    }
    return id;
}

void Http::cancel(RequestId id) {
    // `network_` is still null while no request has passed `prepare`.
    if (pending_.extract(id) && network_) network_->cancel(id);
}

bool Http::hasPending() const {
    return std::ranges::any_of(pending_, [](const auto& entry) { return entry.second.owner.isAlive(); });
}

void Http::update() {
    cancelOrphans();
    // Taken out first, so that a callback whose new request is refused adds to a fresh list and
    // not to the one being walked.
    std::vector<EndedRequest> ended = std::exchange(refused_, {});
    if (network_) std::ranges::move(network_->takeEnded(), std::back_inserter(ended));

    for (const EndedRequest& request : ended) {
        // An earlier callback may have cancelled this request, or ended its owner.
        const auto entry = pending_.extract(request.id);
        if (!entry || !entry.mapped().owner.isAlive() || !entry.mapped().onDone) continue;
        guarded([&] { entry.mapped().onDone(request.response); });
    }
}

void Http::cancelOrphans() {
    std::vector<RequestId> orphans;
    for (const auto& [id, pending] : pending_) {
        if (!pending.owner.isAlive()) orphans.push_back(id);
    }
    // `cancel` erases from `pending_`, which would invalidate the loop above, so the ids are
    // gathered first.
    for (const RequestId id : orphans) cancel(id);
}

}  // namespace tolvo
