#pragma once

#include <functional>
#include <string>

#include "engine/core/error.h"
#include "engine/display/group.h"
#include "figures/load_setting.h"
#include "foundation/registries/timer_manager.h"

/// Soft drop shadows for the parts of a layered figure: a dark silhouette of each part's picture, blurred and baked
/// into a picture of its own, then put behind the part or written to a file. Each part's shadow takes a few frames;
/// the steps run in the timers given, so they end with whoever owns those.
namespace tolvo::craft::shadow {

struct Options {
    /// Of the silhouette.
    double shadowAlpha = 0.6;
    /// The blur's sizes and sigmas, each way.
    double shadowWidth = 30;
    double shadowHeight = 30;
    double sigmax = 140;
    double sigmay = 140;
    /// The shadow's offset from its part, in the figure's space.
    double offsetx = 10;
    double offsety = 10;
    /// After each file that `saveToFile` tries: the part's name, and how the write went.
    std::function<void(const std::string& part, const Status& written)> callBack;
};

/// What the blur sizes are multiplied by. The game ships one set of pictures, so it is 1.
double imageSetFactor();

/// Puts a shadow behind every part of `figure` that its settings do not hide ("hide" "1"). The pictures are
/// `imageFolder` + part name + ".png"; the temporary ones are made in `parent`.
void create(TimerManager& timers, Group& parent, Group& figure, const figures::SlotSettings& settings,
            const std::string& imageFolder, const Options& options = {});
/// The same, blurred at the figure's size and turn on screen.
void create2(TimerManager& timers, Group& parent, Group& figure, const figures::SlotSettings& settings,
             const std::string& imageFolder, const Options& options = {});
/// Writes each shadow to "shadows/" + figure name + "/" + part name + ".png" in the documents instead.
void saveToFile(TimerManager& timers, Group& parent, Group& figure, const figures::SlotSettings& settings,
                const std::string& imageFolder, const Options& options = {});
/// Puts a blurred shadow of the object in its place, at the back of its parent.
void makeShadowFromObject(TimerManager& timers, DisplayObject& object);

}  // namespace tolvo::craft::shadow
