#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/owner.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_info.h"

// What the developer lists share: which courses they offer, where a pick leads, and how it gets there.
namespace tolvo::devtools {

/// The screen that cuts a craft course's figure out of its sheets.
inline constexpr std::string_view kCutHost = "app.ui.cut.scene_cut";

/// Those of course select, then the developer's craft courses.
std::vector<ui::CourseEntry> developerCourseList();

/// A pick's screen, from the page, the course key, the member and the level number.
using PickedScreen = std::function<ui::SceneDescriptor(const ui::SceneInfo& pick)>;

/// The cutting host for a member of a craft course, the workshop for a car template.
ui::SceneDescriptor cutOrDraw(const ui::SceneInfo& pick);

/// In developer mode, the courses "vehicles" and "insects" let the developer pick the level, and the screen
/// changes at once; any other pick has level 1 and changes behind the loading overlay, half a second later.
void openPick(const Lifetime& owner, ui::SceneInfo pick, const PickedScreen& screenOf);

}  // namespace tolvo::devtools
