#include "tests/sharing/support/test_service.h"

#include <httplib.h>

#include "car/document/car_folder.h"
#include "car/document/saved_cars.h"
#include "engine/files/files.h"
#include "engine/http/http.h"
#include "tools/simulator/driver.h"

namespace tolvo::sharing {

TestService::TestService() {
    using Outcome = httplib::Server::HandlerResponse;
    // Set before start(), so that the first request is already noted.
    service_.routes().set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& reply) {
        return intercept(request, reply) ? Outcome::Handled : Outcome::Unhandled;
    });
    service_.start();
}

// Puts the car straight into the service's folder without a request, so heard() does not show it.
void TestService::addCar(const CarFiles& carFiles) {
    require(CarStore(folder() + "/cars").add(encodeZip(carFiles).value()).has_value(), "not a car");
}

// The answer holds for every later request whose path ends so, until another replaces it or
// answerHonestly() drops them all.
void TestService::answer(const std::string& pathEnd, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[pathEnd] = std::move(answer);
}

void TestService::answerHonestly() {
    const std::scoped_lock lock(mutex_);
    answers_.clear();
}

// Returns copies, so a test can read them while requests still arrive. The part is sought in the
// target, query included, and an empty part matches every request.
std::vector<TestService::Heard> TestService::heard(std::string_view part) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Heard> matching = heard_;
    std::erase_if(matching, [part](const Heard& each) { return each.target.find(part) == std::string::npos; });
    return matching;
}

bool TestService::intercept(const httplib::Request& request, httplib::Response& reply) {
    std::unique_lock lock(mutex_);
    heard_.push_back({request.method, request.target});
    for (const auto& [name, value] : request.headers) heard_.back().headers.set(name, value);
    // Answers run on a copy with the lock released, so one that is slow or calls back into this
    // object does not block other requests or deadlock.
    const auto answers = answers_;
    lock.unlock();
    for (const auto& [pathEnd, answer] : answers) {
        // A HEAD request is noted but goes on to the service's own routes even where an answer is
        // planned.
        if (request.method == "HEAD" || !request.path.ends_with(pathEnd)) continue;
        answer(reply);
        return true;
    }
    return false;
}

TestService::Answer replyWith(std::string body, std::string type, int status, HttpHeaders headers) {
    // Captures by copy, because the answer runs later on a server thread, and possibly more than
    // once.
    return [=](httplib::Response& reply) {
        reply.status = status;
        reply.set_content(body, type.c_str());
        for (const auto& [name, value] : headers) reply.set_header(name.c_str(), value);
    };
}

CarFiles filesIn(const FilePath& folder) {
    CarFiles found;
    // The list is kept in a variable of the loop, since a range over the value of a temporary
    // could outlive it.
    for (const auto entries = files().list(folder).value(); const FolderEntry& entry : entries) {
        found.push_back({entry.name, files().readRequired(folder / entry.name)});
    }
    return found;
}

CarFiles courseCar(const std::string& key) {
    return filesIn(car::CarFolder::ofCourse(key).path);
}

void saveOwnCar(const std::string& name, const CarFiles& carFiles) {
    const FilePath folder = car::CarFolder::saved(name).path;
    // The first failure skips the remaining writes, and the car joins the list of saved cars only
    // once all its files are there.
    bool isSaved = static_cast<bool>(files().makeFolders(folder));
    for (const ZipEntry& file : carFiles) isSaved = isSaved && files().write(folder / file.name, file.bytes);
    require(isSaved && car::SavedCars().add(name), "cannot save {}", name);
}

void settle() {
    require(sim::waitUntil([] { return !http().hasPending(); }, 60'000), "a request never ended");
}

// Empty when no tip is open.
std::string tipText() {
    const auto tip = sim::findLeaf("networkTipText");
    return tip ? tip->text : "";
}

// Reads the text before the tap takes the tip away, and taps nothing when there is no tip.
std::string closeTip() {
    std::string text = tipText();
    if (!text.empty()) sim::tapOn("networkTipClose");
    return text;
}

}  // namespace tolvo::sharing
