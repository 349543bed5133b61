#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/group.h"
#include "foundation/registries/timer_manager.h"

namespace tolvo::craft {

class FitSkeleton;

/// What the save needs of the screen that hosts it.
struct SaveHost {
    /// The screen's view: the figure is shown in it on its paper to be captured.
    Group& view;
    /// Runs the save's steps; cancelling it stops the save with nothing written, and gives the figure back within a
    /// frame.
    TimerManager& timers;
    /// The figure's course, in letters and digits: the first word of the folder's name.
    std::string courseType;
};

/// The folder of a painted figure, in the documents: "data/" + course type, role and seconds joined by "_".
/// The role is the short name, the last word of a role such as "penguins/course_penguin", so that the folder
/// stays one folder.
std::string paintedFolderName(const std::string& courseType, const std::string& roleName, long long seconds);

/// Saves the painted figure as a folder of its own: "thumb.png", the figure on paper, and for each painted part
/// part + "_1.png" (its picture) and part + "_2.png" (its paint); then lists the folder in "saved.data" and calls
/// `saved` with "data/" + name. The pictures are taken over a few frames, each shown in its final place first, and
/// written at the end, all or nothing: on a failure nothing is listed or left behind, the user is told that the
/// storage is full, and `saved` gets nothing. The figure stands on its paper for a while and then goes back as it was
/// found: its parent, its place among its siblings, its position, turn and scale. A second save in the same second
/// takes the next second's name. A save asked for while another of the same figure is under way starts once that one
/// is over.
void saveToFile(SaveHost host, FitSkeleton& figure, std::function<void(std::optional<std::string>)> saved);

}  // namespace tolvo::craft
