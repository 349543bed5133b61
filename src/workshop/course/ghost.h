#pragma once

#include "car/catalogue/piece.h"

namespace tolvo::workshop {

/// Attached to a piece of a course's template, it makes that a faint picture of what belongs there.
class Ghost : public Owner {
public:
    /// A sticker's ghost waits in `topGroup`, above the child's pieces, until it is covered.
    Ghost(car::Piece& piece, Group& topGroup);

    car::Piece& piece;
    /// A piece has been handed out for it, wherever that lies now.
    bool isUsed = false;

    /// A placed piece covers it.
    bool isFitOK() const { return isFitOK_; }
    void setCovered(bool isCovered);
    bool fits(const car::Piece& placed) const;

    /// The flashing outline that shows the child where the piece goes.
    DisplayObject& createDashedLine(Group& parent) const;

private:
    Group& courseGroup_;
    Group& topGroup_;
    bool isFitOK_ = false;
};

}  // namespace tolvo::workshop
