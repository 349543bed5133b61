/*
 * Answers HTTPS requests to list, fetch, upload and report cars, and keeps the results in one
 * folder. Construction makes the key and the digest prefix and adds the routes; `start` then opens
 * the port and writes down what a client needs. The routes added here share a wrapper that checks
 * the key and holds the mutex, so their handlers run one at a time and take no lock themselves.
 */
#include "tools/service/sharing_service.h"

#include <filesystem>
#include <random>

#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/files/digest.h"
#include "engine/files/json.h"
#include "tools/disk/disk.h"
#include "tools/service/numbered_entries.h"

namespace tolvo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJson = "application/json";
constexpr const char* kCertificateFile = "certificate.pem";
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kPrefixLength = 4;
// 16 * 2^20 = 16,777,216 bytes. The server turns a larger body away before `takeUpload` sees it.
constexpr std::size_t kMaxUploadBytes = 16 << 20;

std::string randomLetters(std::size_t length) {
    std::random_device entropy;
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::string text;
    while (text.size() < length) text += static_cast<char>(letter(entropy));
    return text;
}

const char* contentTypeOf(std::string_view name) {
    if (name.ends_with(".png")) return "image/png";
    return name.ends_with(".zip") ? "application/zip" : kJson;
}

void succeed(httplib::Response& reply, const std::string& body = "{}") {
    // `refuse` and `answerFile` leave this header out, so it marks the replies that went through
    // here.
    reply.set_header("x-kesi-code", "1");
    reply.set_content(body, kJson);
}

void refuse(httplib::Response& reply, int status, const char* reason) {
    reply.status = status;
    reply.set_content(reason, "text/plain");
}

}  // namespace

// Members are initialised in the order the class declares them, so `folder_` must stay ahead of
// `settings_` and `cars_`, which build their paths from it. Being absolute, those paths survive a
// change of the working directory.
SharingService::SharingService(const std::string& folder)
    : folder_(fs::absolute(folder)),
      settings_{.apiKey = randomLetters(kKeyLength),
                .digestPrefix = randomLetters(kPrefixLength),
                .caFile = folder_ + "/" + kCertificateFile},
      cars_(folder_ + "/cars") {
    addRoutes();
}

void SharingService::start(int port) {
    server_.start(port);
    // The server is already answering by now, because the port is known only after it has started.
    // The lock keeps `answerList` from reading `baseURL` while it is being set.
    const std::scoped_lock lock(mutex_);
    settings_.baseURL = server_.baseURL();
    writeSettings();
}

void SharingService::addRoutes() {
    const auto keyed = [this](httplib::Server::Handler answer) {
        return [this, answer = std::move(answer)](const Request& request, Response& reply) {
            // The key does not change after construction, so it can be compared before the lock is
            // taken, and a request with a wrong key never waits for the others.
            if (request.get_header_value("x-kesi-key") != settings_.apiKey) {
                return refuse(reply, kUnauthorized, "wrong key");
            }
            const std::scoped_lock lock(mutex_);
            answer(request, reply);
        };
    };
    const std::string api = "/api/kesi_tolvo_v1/";
    routes()
        .set_payload_max_length(kMaxUploadBytes)
        .Get(api + "test", keyed([](const Request&, Response& reply) { succeed(reply); }))
        .Get(api + "newest", keyed([this](const Request&, Response& reply) { answerList(cars_.newest(), reply); }))
        .Get(api + "best", keyed([this](const Request&, Response& reply) { answerList(cars_.best(), reply); }))
        .Get(api + "json_file", keyed(std::bind_front(&SharingService::answerDocument, this)))
        .Post(api + "upload", keyed(std::bind_front(&SharingService::takeUpload, this)))
        .Post(api + "report", keyed(std::bind_front(&SharingService::takeReport, this)))
        .Get("/cars/([^/]+)/([^/]+)", keyed(std::bind_front(&SharingService::answerFile, this)));
}

void SharingService::writeSettings() const {
    disk::write(settings_.caFile, server_.certificate());
    // Closed to other users before it holds the key.
    disk::write(settingsFile(), "");
    fs::permissions(settingsFile(), fs::perms::owner_read | fs::perms::owner_write);
    // Writing again truncates the file but keeps its permissions. `caFile` is the bare name here,
    // not the full path that `settings_` holds, since both files lie in the same folder.
    disk::write(settingsFile(), json::encode({{"baseURL", settings_.baseURL},
                                              {"apiKey", settings_.apiKey},
                                              {"digestPrefix", settings_.digestPrefix},
                                              {"caFile", kCertificateFile}}));
}

void SharingService::answerList(const std::vector<StoredCar>& cars, Response& reply) const {
    Json items = Json::array();
    for (const StoredCar& car : cars) {
        // Car 7 with 3 downloads becomes {"id": 7, "tb": "7/thumb.png", "dn": 3}. Put after
        // `thumb_url` and a slash, "tb" gives a path that the "/cars/" route matches.
        items.push_back({{"id", car.id}, {"tb", fmt::format("{}/thumb.png", car.id)}, {"dn", car.downloads}});
    }
    succeed(reply, json::encode({{"thumb_url", settings_.baseURL + "cars"}, {"items", items}}));
}

void SharingService::answerDocument(const Request& request, Response& reply) {
    const std::string id = request.get_param_value("id");
    const std::optional<std::string> document = cars_.read(id, "data.json");
    if (!document) return refuse(reply, kNotFound, "no such car");
    // Counted only after the read has succeeded, because `countDownload` needs an id whose files
    // can be read. Files fetched through `answerFile` do not count.
    cars_.countDownload(id);
    succeed(reply, *document);
}

void SharingService::answerFile(const Request& request, Response& reply) const {
    const std::string name = request.matches[2];
    const std::optional<std::string> bytes = cars_.read(request.matches.str(1), name);
    if (!bytes) return refuse(reply, kNotFound, "no such file");
    reply.set_content(*bytes, contentTypeOf(name));
}

void SharingService::takeUpload(const Request& request, Response& reply) {
    // The digest covers the prefix followed by the raw body: with the prefix "ABCD" and the body
    // "xyz" it is that of "ABCDxyz". It is compared first, so a body that does not match is never
    // unpacked.
    if (request.get_header_value("x-kesi-fsg") != md5(settings_.digestPrefix + request.body)) {
        return refuse(reply, kBadRequest, "wrong digest");
    }
    const std::optional<int> id = cars_.add(request.body);
    if (!id) return refuse(reply, kBadRequest, "not a car");
    succeed(reply, json::encode({{"id", *id}}));
}

void SharingService::takeReport(const Request& request, Response& reply) const {
    const std::string reports = folder_ + "/reports";
    // Picking the number and writing the file must not be split between two requests, or both
    // could take the same number; the lock held by the route's wrapper prevents that. The first
    // report also creates the folder.
    disk::write(fmt::format("{}/{}", reports, nextNumberIn(reports)),
                request.get_param_value("type") + "\n" + request.get_param_value("content"));
    succeed(reply);
}

}  // namespace tolvo
