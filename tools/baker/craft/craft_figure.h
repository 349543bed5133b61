#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "tools/baker/art/picture.h"
#include "tools/baker/core/source.h"

namespace tolvo::baker {

/// The craft shows a figure at this many times the size of its layout: its pictures come at both sizes.
constexpr double kCraftScale = 2.5;

/// How the variants of a part grow beyond its own box, in pixels at full size, on each side.
constexpr int kEdgeGrow = 24;   ///< the thick edge and the shadow
constexpr int kTrackGrow = 88;  ///< the track mask: the thick edge and the track canvas's 64 more
constexpr int kPartStep = 5;    ///< a part's full size is a multiple of this, so that its layout size is whole

/// One part of a craft figure, cut from the drawing's group of its name.
struct CraftPart {
    std::string name;
    std::string settings;   ///< of its slot, after its name: "material_1_order_2"
    bool isTurned = false;  ///< ships lying on its side, turned upright by its attachment
    Picture full{1, 1};     ///< at full size, one pixel a unit, as it ships
    Vec2 center;            ///< in the layout, y down

    Size layoutSize() const { return full.size() * (1 / kCraftScale); }
    std::string slotName() const { return "name_" + name + (settings.empty() ? "" : "_" + settings); }
};

/// Every picture that the craft shows of one part, all made from its one shape.
struct PartVariants {
    Picture small;      ///< at layout size
    Picture mask;       ///< white on black, at full size
    Picture outline;    ///< a white ring inside its edge, at full size for a layout-sized listing
    Picture edge;       ///< the thick edge, full size grown by kEdgeGrow
    Picture trackMask;  ///< white around the edge on black, full size grown by kTrackGrow
    Picture shadow;     ///< soft and dark, full size grown by kEdgeGrow
};

/// A paper that parts are cut from.
struct MaterialSheet {
    Place place;
    std::string name;
    std::string drawing;
    std::string colour;  ///< of the outlines drawn on it, "rrggbb"
    std::string fruit;   ///< of the track that the scissors leave on it, "rrggbbaa"
    Vec2 at;             ///< its centre in the material layout, y down
    double turn = 0;     ///< clockwise on the screen, in degrees
    bool isPlate = false;
};

/// The sheets' size in canvas units, and the margin of their shadows.
constexpr Size kSheetSize{1200, 1200};
constexpr double kSheetShadowMargin = 50;

/// Cuts the parts named by the lines "part NAME [SETTINGS] [turned=90]" out of the drawing's groups.
std::vector<CraftPart> cutCraftParts(Content& content, const std::string& drawing, const std::vector<Line>& lines);

PartVariants variantsOf(const CraftPart& part);

/// The figure's skeleton, and the layout of its material sheets.
nlohmann::json craftSkeleton(const std::vector<CraftPart>& parts);
nlohmann::json materialLayout(const std::vector<MaterialSheet>& sheets);

/// The path that a part is cut along, in its pixels from its centre, closed.
std::vector<Vec2> cuttingRing(const CraftPart& part);

/// A picture of many frames and its description, one frame for each name.
void writeFrameSheet(Job& job, const std::string& path, const std::vector<std::pair<std::string, Picture>>& frames);

}  // namespace tolvo::baker

namespace tolvo::baker {

/// Draws a craft figure as the game puts it together at full size: every region of `skeleton` (y up), its picture
/// from `pictureOf` (by attachment name) centred at its place times kCraftScale and turned by its rotation, on a
/// picture of `size` whose centre is the figure's origin. Parts whose slot carries `skip` (a "key_value") are left out.
Picture composeFigure(const nlohmann::json& skeleton, Size size,
                      const std::function<Picture(const std::string&)>& pictureOf, const std::string& skip = {});

}  // namespace tolvo::baker
