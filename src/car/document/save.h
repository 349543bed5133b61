#pragma once

#include <functional>
#include <optional>
#include <string>

#include "car/document/car_data.h"
#include "car/document/car_folder.h"
#include "car/grid/base_grid.h"
#include "car/record/operation_record.h"
#include "foundation/registries/timer_manager.h"

namespace tolvo::car::save {

/// What is added to a picture's width and height as a transparent margin, in canvas units.
inline constexpr double pngStrokeWidth = 40;

/// Gets the name of the car's folder, or nothing after a failure.
using Done = std::function<void(const std::optional<std::string>& name)>;

struct SaveRequest {
    /// The screen's. When they are cancelled first, nothing is written and `done` is never called.
    TimerManager& timerMgr;
    /// Its pieces are the car. It must have a parent.
    Group& buildGroup;
    /// The live grid.
    const BaseGrid& grids;
    /// Only free building has one.
    OperationRecord* operationRecorder = nullptr;
    /// The folder name of the saved car that this is an edit of.
    std::optional<std::string> replaces;
};

/// Writes the build, as it is now, into a new car folder, and lists it in place of the car that it replaces. It takes
/// 200 ms. After a failure the storage alert is up, the new folder is gone, and the list and the build are as before.
void saveToFile(const SaveRequest& request, Done done);

/// Makes a saved car's "body.png" unless it has one, in which case `done` is called at once. It fails for a car whose
/// document cannot be read, and with the storage alert when the picture cannot be written.
void createBodyThumb(TimerManager& timerMgr, Group& parent, const std::string& name, Done done = {});

/// The document of a build, without the sizes of its pictures. Each brick's `gridId` is worked out afresh.
CarData describeBuild(Group& buildGroup, const BaseGrid& grids);

}  // namespace tolvo::car::save
