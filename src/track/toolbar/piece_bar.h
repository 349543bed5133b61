#pragma once

#include <optional>

#include "foundation/registries/transition_manager.h"
#include "track/level/level_file.h"
#include "ui/views/closing_row.h"

namespace tolvo::track {

/// One loose piece as the bar shows it. It is hidden while its piece is in the level.
class BarItem : public Group {
public:
    explicit BarItem(LevelItem item);

    const LevelItem item;

    /// The width that it takes up in the bar's layer.
    double initWidth() const { return initWidth_; }

private:
    double initWidth_ = 0;
};

/// The strip at the bottom of the screen that holds a level's loose pieces, centred on its origin.
class PieceBar : public Group {
public:
    explicit PieceBar(const std::vector<LevelItem>& loosePieces);

    /// Pieces are pulled out of it.
    ui::DragableScrollView& list() const { return *list_; }
    double barHeight() const { return list_->height(); }
    bool isEmpty() const { return !row_; }

    /// Hides an item or brings it back; the others close the gap or make room.
    void setTaken(BarItem& item, bool isTaken) const { row_->setShown(item, !isTaken); }

    void slideIn();
    void slideOut();

private:
    void slideTo(double y);

    TransitionManager transMgr_{*this};
    Handle<ui::DragableScrollView> list_;
    /// Nothing without loose pieces.
    std::optional<ui::ClosingRow> row_;
};

}  // namespace tolvo::track
