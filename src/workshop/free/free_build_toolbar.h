#pragma once

#include "workshop/free/block_toolbar.h"

namespace tolvo::workshop {

/// A block palette whose lists come from the level editor's layouts, with a panel of wheel sizes beside its wheels.
/// No screen uses it, and the game ships no such layouts.
class FreeBuildToolbar : public BlockToolbar {
public:
    FreeBuildToolbar(Workbench& bench, const PieceTouch& onTouch);

private:
    void onTabSelected() override;

    DisplayObject& wheelPanel_;
};

}  // namespace tolvo::workshop
