#pragma once

#include <string_view>
#include <vector>

#include "workshop/palettes/palette_layer.h"

// Palette layers from the level editor's layouts in "assets/levels/blocks", whose sprites are named after their
// pieces. Only the layouts' names, places and pictures are kept. Each throws for a layout that cannot be loaded.
namespace tolvo::workshop {

/// The layout "layout" and the key. Shown in another colour, its pieces are the catalogue's icons.
PaletteLayer& loadBlocksLayout(Group& parent, std::string_view key);
/// The white bricks of "layout1".
PaletteLayer& loadAllBlocks(Group& parent);
/// The wheels in their three sizes, "layout2_1" to "layout2_3". Only the first is visible.
std::vector<Handle<PaletteLayer>> loadAllWheels(Group& parent);

}  // namespace tolvo::workshop
