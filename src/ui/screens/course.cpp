/*
 * Answers questions about courses from fixed tables, and counts the figures in one course's scene.
 * The tables are compile-time constants, so the spans and pointers handed out stay valid for the
 * whole run. find() searches the main table alone and gives null for a developer course, while
 * gameNamesOf() looks among the developer courses and falls back on a common list.
 */
#include "ui/screens/course.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace tolvo::ui {
namespace course {
namespace {

// Free building has to stay first, because courseInfo() drops the first entry to leave the
// templates. An id is not an index: the ids skip 20 and 53, so "53" stands at index 20 with the id
// 21.
constexpr auto kCourses = std::to_array<CourseEntry>({
    {FREE, 0, false}, {"51", 1},  {"25", 2},  {"5", 3},   {"4", 4},   {"9", 5},   {"19", 6},  {"22", 7},  {"30", 8},
    {"54", 9},        {"55", 10}, {"31", 11}, {"43", 12}, {"7", 13},  {"17", 14}, {"45", 15}, {"26", 16}, {"21", 17},
    {"42", 18},       {"34", 19}, {"53", 21}, {"40", 22}, {"37", 23}, {"33", 24}, {"27", 25}, {"46", 26}, {"36", 27},
    {"48", 28},       {"41", 29}, {"8", 30},  {"16", 31}, {"28", 32}, {"39", 33}, {"35", 34}, {"1", 35},  {"57", 36},
    {"56", 37},       {"23", 38}, {"6", 39},  {"2", 40},  {"38", 41}, {"3", 42},  {"12", 43}, {"13", 44}, {"29", 45},
    {"10", 46},       {"49", 47}, {"24", 48}, {"47", 49}, {"18", 50}, {"52", 51}, {"44", 52}, {"15", 54}, {"50", 55},
    {"32", 56},       {"11", 57}, {"58", 58},
});

constexpr auto kPenguins = std::to_array<std::string_view>({"course_penguin"});
constexpr auto kPenguinGames = std::to_array<std::string_view>({"coolrun", "maze", "rescue"});
/// What a course without games of its own offers.
constexpr auto kAnyGames = std::to_array<std::string_view>({"coolrun", "maze", "rescue"});
constexpr auto kDeveloperCourses = std::to_array<CourseEntry>({
    {.key = "penguins", .id = 100, .hint = false, .name = "penguins", .members = kPenguins, .games = kPenguinGames},
});

}  // namespace

std::span<const CourseEntry> ALL_COURSES() {
    return kCourses;
}

std::span<const CourseEntry> courseInfo() {
    return ALL_COURSES().subspan(1);
}

std::span<const CourseEntry> developerCourses() {
    return kDeveloperCourses;
}

const CourseEntry* find(std::string_view key) {
    const auto* found = std::ranges::find(kCourses, key, &CourseEntry::key);
    return found == kCourses.end() ? nullptr : found;
}

std::string folderOf(std::string_view key) {
    return fmt::format("assets/course/{}/", key);
}

std::optional<std::string> getGameName(std::string_view key) {
    if (key == "car") return "car";
    return std::nullopt;
}

// A developer course's list counts only if it holds two games or more; any other key gets the
// common list. A hosted game that is not listed yet goes to the front, so "car" gives car,
// coolrun, maze and rescue.
std::vector<std::string> gameNamesOf(std::string_view key) {
    const auto* course = std::ranges::find(kDeveloperCourses, key, &CourseEntry::key);
    const std::span<const std::string_view> listed =
        course != kDeveloperCourses.end() && course->games.size() >= 2 ? course->games : kAnyGames;
    std::vector<std::string> games(listed.begin(), listed.end());
    if (auto own = getGameName(key); own && std::ranges::find(games, *own) == games.end()) {
        games.insert(games.begin(), *own);
    }
    return games;
}

}  // namespace course

CourseRoles::CourseRoles(int roleLimit, std::vector<double> scales, bool cutOnStart)
    : roleLimit_(roleLimit), scales_(std::move(scales)), cutOnStart_(cutOnStart) {
    // A limit of 0 or more keeps the bounds of std::clamp in countSub() in order, and a non-empty
    // list gives getRoleRandomScale() an index to pick.
    require(roleLimit_ >= 0 && !scales_.empty(), "a course's figures need a limit and at least one scale");
}

// The course counts as full once the new count comes within one of the limit, and the count is
// then set to the limit itself. With a limit of 5, three adds give 1, 2 and 3; the fourth sets 5
// and returns true.
bool CourseRoles::countAdd() {
    const bool isFull = count_ + 1 >= roleLimit_ - 1;
    count_ = isFull ? roleLimit_ : count_ + 1;
    return isFull;
}

void CourseRoles::countSub() {
    count_ = std::clamp(count_ - 1, 0, roleLimit_);
}

double CourseRoles::getRoleRandomScale() const {
    return scales_[rng().integer(0, static_cast<int>(scales_.size()) - 1)];
}

}  // namespace tolvo::ui
