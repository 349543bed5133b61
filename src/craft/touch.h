#pragma once

#include <functional>
#include <vector>

#include "craft/craft_host.h"
#include "engine/display/group.h"

namespace tolvo::craft {

/// Lets the child drag cut pieces onto their places in the figure. A piece dropped with its centre inside its
/// place's box snaps there; otherwise it slides back to the bottom of the screen. One fitting, one count: a
/// screen keeps one for its pieces, and a new one starts from nothing.
class FitTouch : public Owner {
public:
    static constexpr double kSnapTime = 200;

    explicit FitTouch(CraftHost& host) : host_(host) {}

    /// Registers the piece for fitting onto `place` (its outline in the figure). `onFitted` hears of the piece as
    /// it snaps, `onAllFitted` once the last registered piece has.
    void moveTouch(DisplayObject& piece, DisplayObject& place, std::function<void(DisplayObject&)> onFitted = {},
                   std::function<void()> onAllFitted = {});

    /// The pieces registered and not yet fitted.
    int count() const { return count_; }

    /// Every place outline of the figure, which a drag dims and a drop brings back; without them, the places of
    /// the registered pieces.
    std::vector<Handle<DisplayObject>> outlinesOfFigure;

private:
    std::vector<DisplayObject*> outlines() const;

    CraftHost& host_;
    int count_ = 0;
    std::vector<Handle<DisplayObject>> places_;
};

}  // namespace tolvo::craft
