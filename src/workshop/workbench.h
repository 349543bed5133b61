#pragma once

#include <optional>
#include <vector>

#include "car/catalogue/config.h"
#include "car/catalogue/piece.h"
#include "car/record/operation_record.h"
#include "ui/sound/cut_sound_manager.h"

namespace tolvo::workshop {

class ScaleSlider;

/// What the workshop's page, its palettes and the rules share. The screen keeps it, and the page fills it in.
/// Every group lies as the screen does, so a piece's position is its place on screen.
struct Workbench {
    ui::CutSoundManager sndMgr;
    /// The live grid, which pieces snap to.
    car::BaseGrid grids = car::config::liveGrid();
    /// The car's pieces, back to front.
    Handle<Group> buildGroup;
    /// Above the palette: a piece lives here from its card to its first drop.
    Handle<Group> tempGroup;
    /// The palette of a page that has just one.
    Handle<DisplayObject> toolbarGroup;
    /// Only free building has these two. Without them, the calls below do nothing.
    Handle<ScaleSlider> scaleSlider;
    std::optional<car::OperationRecord> operationRecorder;

    std::vector<car::Piece*> pieces() const { return car::piecesOf(*buildGroup); }

    void record(car::Piece& piece, car::Operation operation);
    /// The slider shows only for a selected piece, and hiding it clears the selection.
    void makeScaleSliderVisible(bool isVisible) const;
    void setCurrentScaleTarget(car::Piece& piece) const;
};

}  // namespace tolvo::workshop
