#pragma once

#include <mutex>
#include <string>

#include "engine/device/service_settings.h"
#include "tools/service/car_store.h"
#include "tools/service/tls_server.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace tolvo {

/// A stand-in for the web service, for tests and development: docs/sharing.md. Its key, digest prefix and
/// certificate are made afresh each time; its cars and reports stay in its folder.
class SharingService {
public:
    explicit SharingService(const std::string& folder);

    /// For a test that wants to look at requests, or answer some itself. Before `start`.
    httplib::Server& routes() { return server_.routes(); }

    /// Serves until this is destroyed, and writes `settingsFile`. Port 0 takes any free one.
    void start(int port = 0);

    /// What a game needs to reach it, once started; and the same as a "service.json".
    const ServiceSettings& settings() const { return settings_; }
    std::string settingsFile() const { return folder_ + "/service.json"; }

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void addRoutes();
    void writeSettings() const;
    void answerList(const std::vector<StoredCar>& cars, Response& reply) const;
    void answerDocument(const Request& request, Response& reply);
    void answerFile(const Request& request, Response& reply) const;
    void takeUpload(const Request& request, Response& reply);
    void takeReport(const Request& request, Response& reply) const;

    std::string folder_;
    ServiceSettings settings_;
    CarStore cars_;
    /// One request at a time touches the folder.
    std::mutex mutex_;
    /// Last, so that its threads end first.
    TlsServer server_;
};

}  // namespace tolvo
