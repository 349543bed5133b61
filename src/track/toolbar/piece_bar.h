#pragma once

#include "foundation/registries/transition_manager.h"
#include "track/level/level_file.h"
#include "ui/views/dragable_scroll_view.h"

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
    bool isEmpty() const { return items_.empty(); }

    /// Hides an item or brings it back; the others close the gap or make room.
    void setTaken(BarItem& item, bool isTaken);

    void slideIn();
    void slideOut();

private:
    /// Sends each item to its place among the shown ones, and gives the width that those take up on screen.
    double arrange(double slideMs);
    void slideTo(double y);

    TransitionManager transMgr_{*this};
    Handle<ui::DragableScrollView> list_;
    std::vector<Handle<BarItem>> items_;
    /// With every item shown.
    double fullWidth_ = 0;
};

}  // namespace tolvo::track
