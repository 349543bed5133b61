#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/http/message.h"
#include "sharing/shared_files.h"
#include "tests/engine/support/scratch_folder.h"
#include "tools/service/sharing_service.h"

namespace tolvo::sharing {

/// The stand-in service, running in a folder of its own, with a say in its answers and a note of what it is asked.
class TestService {
public:
    using Answer = std::function<void(httplib::Response&)>;

    struct Heard {
        std::string method;
        /// The path and the query, as they were sent.
        std::string target;
        HttpHeaders headers;
    };

    TestService();

    const ServiceSettings& settings() const { return service_.settings(); }
    std::string filesURL() const { return settings().baseURL + "cars"; }
    const std::string& folder() const { return folder_.path(); }

    /// As if they had been uploaded. The ids count from 1.
    void addCar(const CarFiles& carFiles);

    /// From now on, answers the requests other than HEAD whose path ends so.
    void answer(const std::string& pathEnd, Answer answer);
    void answerHonestly();

    /// The requests whose target holds the text, oldest first.
    std::vector<Heard> heard(std::string_view part = {}) const;

private:
    bool intercept(const httplib::Request& request, httplib::Response& reply);

    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Heard> heard_;
    ScratchFolder folder_;
    SharingService service_{folder_.path()};
};

TestService::Answer replyWith(std::string body, std::string type = "application/json", int status = 200,
                              HttpHeaders headers = {});

/// The files of a car folder, by name.
CarFiles filesIn(const FilePath& folder);
/// Those of a course's car: "body.png", "data.json" and "thumb.png".
CarFiles courseCar(const std::string& key);
/// Puts the files among the saved cars, as a car that is not uploaded.
void saveOwnCar(const std::string& name, const CarFiles& carFiles);

/// Runs frames until no request is under way.
void settle();
/// What the failure tip says; empty when none is up.
std::string tipText();
/// The same, and closes it.
std::string closeTip();

}  // namespace tolvo::sharing
