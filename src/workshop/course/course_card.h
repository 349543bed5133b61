#pragma once

#include <span>
#include <vector>

#include "workshop/course/ghost.h"
#include "workshop/palettes/palette_layer.h"

namespace tolvo::workshop {

/// The card for all the pieces of one name in a course. It is hidden while they are all on the build.
class CourseCard : public PaletteCard {
public:
    explicit CourseCard(std::vector<Ghost*> ghosts);

    /// From the bottom of the car up, and from left to right. They last as long as the page.
    const std::vector<Ghost*> items;

    /// Each gives the first such ghost, or null.
    Ghost* firstFree() const;
    Ghost* firstUncovered() const;
    Ghost* firstFitting(const car::Piece& piece) const;
};

/// One CourseCard for each name among the ghosts, in the order of building: bricks, lights and windows, stickers,
/// wheels, and of each kind the lowest first. A name without an icon has none.
PaletteLayer& loadBlocksByGroup(Group& parent, std::span<Ghost* const> ghosts);

}  // namespace tolvo::workshop
