#pragma once

#include "track/level/piece_makers.h"
#include "track/toolbar/piece_bar.h"

namespace tolvo::track {

enum class Flip { Horizontal, Vertical };

/// A piece that the child has pulled out of the bar.
class BarPiece : public TouchFriendlyPiece {
public:
    /// Mirrored as its item is, and with its scripts.
    explicit BarPiece(BarItem& item);

    const Handle<BarItem> tiedSelectObj;
    /// It is on its way from the bar, and has not reached the level yet.
    bool firstStep = true;

    /// Of its picture, on screen.
    Vec2 center() const { return tiedBlock().contentBounds().center(); }
    /// Sets the size of its scale, and stays mirrored as it is.
    void setMagnification(double factor);
    /// Mirrors it within the space that it covers.
    void flip(Flip direction);
    /// Puts a road block on the grid.
    void snap();
};

}  // namespace tolvo::track
