#pragma once

#include "engine/time/tweens.h"
#include "track/toolbar/bar_piece.h"

namespace tolvo::track {

/// The buttons that float above the selected piece, its target: two that flip it and one that deletes it.
class ToolKit : public Group {
public:
    explicit ToolKit(Callback onDelete);

    /// Shows the piece half transparent, and fades in above it. Null hides the kit.
    void setTarget(BarPiece* piece);
    BarPiece* getTarget() const { return tiedObj_.get(); }
    /// It is never shown without a target.
    void setVisibility(bool isShown) { isVisible = isShown && tiedObj_; }
    /// Goes to where the target is now.
    void follow();

private:
    void flipTarget(Flip direction) const;

    Handle<BarPiece> tiedObj_;
    Transition fade_;
};

}  // namespace tolvo::track
