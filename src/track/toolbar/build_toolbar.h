#pragma once

#include "track/build/build_group.h"
#include "track/build/level_view.h"
#include "track/build/sound_manager.h"
#include "track/toolbar/piece_grip.h"
#include "track/toolbar/tool_kit.h"

namespace tolvo::track {

/// The way of a loose piece: out of the bar, into the level, selected, moved and deleted back into the bar.
class BuildToolbar : public Group {
public:
    BuildToolbar(const std::vector<LevelItem>& loosePieces, LevelView& view, BuildGroup& placed,
                 std::shared_ptr<BuildSoundManager> sounds);

    PieceBar& bar() const { return *bar_; }
    ToolKit& toolKit() const { return *toolKit_; }
    PieceGrip& grip() { return grip_; }
    bool doNotNeedToBuild() const { return bar_->isEmpty(); }

    /// Moves a piece that is on its way from the bar into the level, once it is clear of the bar.
    void admit(BarPiece& piece);
    /// A piece that a finger is still dragging goes back into the bar.
    void deselect();
    /// Brings the bar in, or takes it away with the selection.
    void setOpen(bool isOpen);

private:
    BarPiece* pullOut(BarItem& item);
    bool onTap(BarPiece& piece, Vec2 point);
    void drop(BarPiece& piece);
    void deleteTarget();

    Handle<LevelView> view_;
    Handle<BuildGroup> placed_;
    std::shared_ptr<BuildSoundManager> sounds_;
    Handle<PieceBar> bar_;
    Handle<ToolKit> toolKit_;
    PieceGrip grip_{lifetime()};
    bool isOpen_ = false;
};

}  // namespace tolvo::track
