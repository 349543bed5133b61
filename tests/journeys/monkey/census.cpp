/*
 * Turns successive looks at the running game into counts of arrivals. A look gathers the names of
 * the current screen, the open popups and the level's mode into one set, and counts a name that
 * was not in the set before, so staying somewhere counts once and coming back counts again. Saved
 * cars are compared with the list from an earlier look, but only when that set has changed. The
 * counts outlive a game, while beginGame() resets what the comparisons start from.
 */
#include "tests/journeys/monkey/census.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "car/document/saved_cars.h"
#include "tests/journeys/monkey/sight.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::monkey {
namespace {

// clang-format off
constexpr const char* kNormalFlow[] = {
    "home", "select", "draw", "level_select", "build", "gallery", "webview",
    "editOrPlay", "replay", "photo", "preview", "networkTip", "pausePopup", "failPopup", "finishPopup",
    "mending", "driving", "suspend", "restart",
    "saved course", "saved new car", "saved edit", "deleted", "downloaded", "uploaded"};
// clang-format on

constexpr std::string_view kNormalScreen = "app.ui.scene_";

/// A screen of the normal flow by its short name ("home"), any other by its whole one.
std::string screenName() {
    const std::string& name = scenes().currentName();
    return name.starts_with(kNormalScreen) ? name.substr(kNormalScreen.size()) : name;
}

std::string workshopKind() {
    // The cast is unchecked, so the current scene must be a MyScene; look() calls this only on the
    // draw screen.
    const ui::SceneInfo& info = static_cast<ui::MyScene*>(scenes().current())->info;
    return info.courseName != ui::course::FREE ? "course" : info.dataPath ? "edit" : "new car";
}

}  // namespace

void Census::beginGame() {
    inSight_.clear();
    // Cars stored before this moment are the baseline and count as neither saved nor downloaded.
    cars_ = car::SavedCars().list();
}

void Census::look() {
    std::set<std::string> now{screenName()};
    for (const DisplayObject* popup : popups()) now.insert(popup->name);
    if (const track::BuildManager* level = openLevel()) {
        if (level->mode() == track::BuildManager::Mode::Building) now.insert("mending");
        if (level->mode() == track::BuildManager::Mode::Running) now.insert("driving");
    }
    if (now == inSight_) return;

    for (const std::string& each : now) {
        if (!inSight_.contains(each)) count(each);
    }
    // Must run before the two assignments below: a car saved on the way out of the workshop
    // belongs to the kind seen there, and a loss is judged by what was in sight at the look
    // before.
    lookAtCars();
    if (isOn(ui::scene_info::kDraw)) workshop_ = workshopKind();
    inSight_ = std::move(now);
}

void Census::lookAtCars() {
    const std::vector<car::SavedCarEntry> before = std::exchange(cars_, car::SavedCars().list());
    for (const car::SavedCarEntry& car : cars_) {
        const auto old = std::ranges::find(before, car.name, &car::SavedCarEntry::name);
        if (old == before.end()) {
            count(car.id ? "downloaded" : "saved " + workshop_);
        } else if (car.uploaded && !old->uploaded) {
            count("uploaded");
        }
    }
    if (cars_.size() >= before.size()) return;
    require(inSight_.contains("gallery"), "a car was lost outside the gallery");
    // Works by the difference in length, so going from 3 cars to 1 adds 2.
    counts_["deleted"] += static_cast<int>(before.size() - cars_.size());
}

std::vector<std::string> Census::unseen() const {
    std::vector<std::string> missing;
    std::ranges::copy_if(kNormalFlow, std::back_inserter(missing),
                         [this](const char* what) { return !counts_.contains(what); });
    return missing;
}

std::set<std::string> Census::otherScreensSeen() const {
    std::set<std::string> screens;
    for (const auto& [what, times] : counts_) {
        // screenName() cuts kNormalScreen off, so a name that still starts with "app." belongs to
        // a screen without that prefix.
        if (what.starts_with("app.")) screens.insert(what);
    }
    return screens;
}

std::string Census::summary() const {
    return fmt::format("{}", counts_);
}

}  // namespace tolvo::monkey
