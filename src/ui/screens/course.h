#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvo::ui {

/// A car template that the child can fill in, or free building.
struct CourseEntry {
    /// A template's folder under "assets/course/".
    std::string_view key;
    /// Its place in course select.
    int id = 0;
    /// Whether the workshop outlines the place of a picked piece.
    bool hint = true;
    bool lock = false;
    std::string_view name;
    /// The figures of a craft course, by their names within it. A car template has none.
    std::span<const std::string_view> members;
    /// The games offered once a figure of a craft course is made, in the order of their buttons.
    std::span<const std::string_view> games;
};

namespace course {

inline constexpr std::string_view FREE = "free";
/// The document that counts the templates opened in the workshop. Free building opens with the first.
inline constexpr const char* kBuildRecordFile = "course_build_record";

/// Free building and then every template, in the order of course select.
std::span<const CourseEntry> ALL_COURSES();
/// The templates alone.
std::span<const CourseEntry> courseInfo();
/// The craft courses that only the developer screens offer, after those of course select. Course select never
/// lists them.
std::span<const CourseEntry> developerCourses();
/// Null for a key that is no course.
const CourseEntry* find(std::string_view key);
/// "assets/course/", the key and "/".
std::string folderOf(std::string_view key);
/// The hosted game that belongs to a course. No template has one.
std::optional<std::string> getGameName(std::string_view key);
/// The games offered once a figure of the course is made, in the order of their buttons; always two or more. A game
/// is played only where it is the course's own (`getGameName`).
std::vector<std::string> gameNamesOf(std::string_view key);

}  // namespace course

/// The figures that stand in one course's scene, for a course that limits them. No template does.
class CourseRoles {
public:
    CourseRoles(int roleLimit, std::vector<double> scales, bool cutOnStart);

    void resetCount() { count_ = 0; }
    /// True when the course is now full.
    bool countAdd();
    void countSub();
    int getRoleCount() const { return count_; }
    double getRoleRandomScale() const;
    bool cutOnStart() const { return cutOnStart_; }

private:
    int roleLimit_;
    std::vector<double> scales_;
    bool cutOnStart_;
    int count_ = 0;
};

}  // namespace tolvo::ui
