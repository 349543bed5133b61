#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/owner.h"
#include "engine/display/group.h"
#include "foundation/graphics/palette.h"
#include "ui/screens/course.h"
#include "ui/screens/scene_info.h"

// What the developer lists share: which courses they offer, where a pick leads, and how it gets there.
namespace tolvo::devtools {

/// The page count of a developer list is in the game's ink: its pages are pale.
inline constexpr Color kPageCountInk = kInk;

/// How the cells of a developer list look.
struct PickCellLook {
    Size size;
    Color fill;
    double pressedScale = 0.95;
};

/// A labelled tile that hears its own touches, its label's too, ahead of the grid it lies in: a finger that goes
/// 30 units from where it went down goes on to turn the pages, and one lifted on the tile picks it.
DisplayObject& newPickCell(Group& parent, const std::string& name, const std::string& label, const PickCellLook& look,
                           std::function<void()> onPick);

/// Those of course select, then the developer's craft courses: what the developer lists offer unless they are
/// given others.
std::vector<ui::CourseEntry> developerCourseList();

/// A pick's screen, from the page, the course key, the member and the level number.
using PickedScreen = std::function<ui::SceneDescriptor(const ui::SceneInfo& pick)>;

/// The cutting host for a member of a craft course, the workshop for a car template.
ui::SceneDescriptor cutOrDraw(const ui::SceneInfo& pick);

/// In developer mode, the courses "vehicles" and "insects" let the developer pick the level, and the screen
/// changes at once; any other pick has level 1 and changes behind the loading overlay, half a second later.
void openPick(const Lifetime& owner, ui::SceneInfo pick, const PickedScreen& screenOf);

}  // namespace tolvo::devtools
