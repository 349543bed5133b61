#pragma once

#include <optional>
#include <span>

#include "ui/views/closing_row.h"
#include "workshop/course/course_card.h"
#include "workshop/palettes/palette_list.h"
#include "workshop/palettes/tray.h"

namespace tolvo::workshop {

/// The palette of a course: just the template's pieces. Its cards are CourseCards.
class CourseBuildToolbar : public Tray {
public:
    CourseBuildToolbar(std::span<Ghost* const> ghosts, PieceMaker make, PieceTouch onTouch);

    /// Shows or hides a card. The others close up, or make room.
    void setCardVisible(CourseCard& card, bool isShown) const { row_->setShown(card, isShown); }
    bool isUsedUp() const;

private:
    PaletteList& list_;
    std::optional<ui::ClosingRow> row_;
};

}  // namespace tolvo::workshop
