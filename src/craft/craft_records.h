#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/group.h"
#include "engine/skeleton/skeleton_data.h"
#include "figures/load_setting.h"

namespace tolvo::craft {

class CraftHost;
class CutImage;
class CutMaterial;
class CutObject;
class OutlineGenerator;
class Scissor;
struct CutMaterialInfo;
struct CutObjectInfo;

/// A figure is laid out at this size on its sheets and when it is put together.
inline constexpr double kScaleRatio = 2.5;

/// One picture of a skeleton's setup pose, in screen terms: y down, degrees clockwise.
struct PartLayout {
    /// The picture's centre.
    double x = 0;
    double y = 0;
    /// The attachment's own scales times its bone's; a picture turned by a right angle takes the bone's scales
    /// across. Negative where the bone mirrors.
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    /// The attachment's size, before any scale.
    double width = 0;
    double height = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    /// The part's unique name: its slot's "name" setting, or the slot's whole name.
    std::string name;
    /// The picture's file name without ".png".
    std::string imageName;
    /// The slot's place in the draw order, from 1. Slots that show nothing leave gaps.
    int id = 0;
    SlotAttachment attachment;
    /// The slot's index in the skeleton.
    int slot = 0;
};

/// Where a craft figure's files are, as resource names. Every folder ends with "/".
struct BasePathInfo {
    /// Of a figure key, a course type and a role joined by "/", such as "penguins/course_penguin".
    static BasePathInfo of(const std::string& figureKey);

    /// The figure's skeleton export "skeleton.json".
    std::string exportPath;
    /// The sheets: "images/" + sheet + ".png", and the material layouts "export/" + role + ".json".
    std::string materialPath;
    /// A sheet's shadow: folder + sheet + ".png".
    std::string materialShadowPath;
    /// The parts' pictures at layout size.
    std::string imagePath;
    /// The parts' pictures at `kScaleRatio` times layout size. The cutting paths are found from them.
    std::string imageHdPath;
    /// One of each per part picture, by its image name.
    std::string maskPath;
    std::string outlinePath;
    /// The thick edges.
    std::string outlinePath2;
    /// The track masks.
    std::string outlineMaskPath;
    /// The figure's shadow sheet.
    std::string spriteShadowPath;
};

/// What a material is made with. Each defaults to the base class.
using MaterialClass = std::function<CutMaterial&(Group& parent, CraftHost& host, CutMaterialInfo info)>;
using CutObjectClass = std::function<CutObject&(Group& parent, CraftHost& host, CutObjectInfo info)>;
using ScissorClass = std::function<Scissor&(Group& parent, CraftHost& host)>;
using OutlineGeneratorPtr = std::shared_ptr<const OutlineGenerator>;

using CutOffCallback = std::function<void(CutImage& cutImage)>;

/// What a screen gives the cut manager.
struct CutInfo {
    /// The figure's thumb sheet, a frame for each part picture, with its description beside it.
    std::string thumbPath;
    BasePathInfo basePathInfo;
    /// The material layout: one region attachment per sheet, named after the sheet.
    std::string layoutJsonFile;
    /// Every part that is cut from a sheet, by its name: at least "material" (the sheet) and "order" (a number).
    figures::SlotSettings::Parts materialsData;
    /// Slides one screen width to the left when a sheet is picked.
    Handle<Group> parent;
    /// Once, when every piece of every sheet is cut.
    std::function<void()> onComplete;
    /// With each cut image as soon as its piece is cut. The image lies on the stage until the callback moves it.
    CutOffCallback onCutOff;

    MaterialClass classCutMaterial;
    CutObjectClass classCutObject;
    OutlineGeneratorPtr classOutlineGen;
    ScissorClass classScissor;
};

/// What the cut manager gives each material.
struct CutMaterialInfo {
    std::string thumbPath;
    BasePathInfo basePathInfo;
    ScissorClass scissor;
    OutlineGeneratorPtr outlineGen;
    CutObjectClass classCutObject;

    /// The sheet's record in the material layout.
    PartLayout objInfo;
    /// The sheet's name, and its picture `materialPath` + "images/" + name + ".png".
    std::string imageName;
    std::string imagePath;
    /// The figure's own layout, in which the pieces are found.
    std::string layoutJsonFile;
    /// For subclasses; the base class reads neither. The colour is six hexadecimal digits, "000000" by default.
    std::string shadowPath;
    std::string outlineColor = "000000";
    /// The parts cut from this sheet, in cutting order.
    std::vector<std::string> tiedTextures;

    /// The cut manager's: the sheet's last piece is cut.
    std::function<void(CutMaterial& sheet)> onComplete;
    CutOffCallback onCutOff;
};

/// What a material gives each piece.
struct CutObjectInfo {
    ScissorClass scissor;
    OutlineGeneratorPtr outlineGen;
    std::string thumbPath;
    std::string spriteShadowPath;

    std::string uniqueName;
    PartLayout objInfo;
    std::string imageName;
    /// `imageHdPath`, `maskPath` and `outlinePath` + image name + ".png".
    std::string imagePath;
    std::string maskPath;
    std::string outlinePath;

    /// The material's: the piece is cut.
    std::function<void(CutObject& piece, CutImage& cutImage)> onComplete;
};

/// The parts of each sheet, by sheet name, each list in the order of the parts' "order" numbers, smallest first.
/// A part without a number that reads comes last.
std::map<std::string, std::vector<std::string>> partsBySheet(const figures::SlotSettings::Parts& materialsData);

}  // namespace tolvo::craft
