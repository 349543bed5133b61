#pragma once

#include "workshop/rules/placement_rules.h"

namespace tolvo::workshop {

/// A simpler set of rules, for a screen that has a `toolbarGroup` but no page, step bar or record. Wheels go behind
/// what is moved over them, and a brick is judged by its cells. No screen uses it.
class ChangeAnchorRules : public PlacementRules {
public:
    explicit ChangeAnchorRules(Workbench& bench);

    void checkOrder(car::Piece& piece) override;

private:
    Bounds paletteBounds() const override { return bench().toolbarGroup->contentBounds(); }
    bool isOutside(const car::Piece& piece, const Bounds& box) const override;
};

}  // namespace tolvo::workshop
