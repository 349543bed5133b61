#pragma once

#include <string>

namespace tolvo::figures {

/// How a figure's parts are drawn.
enum class FigureKind {
    /// "spring": plain pictures, from a folder of its own.
    BareName,
    /// "light/green": plain pictures, from its type's folder.
    Typed,
    /// "data/dog_spot_1700000000": what the child painted, from that folder of the documents.
    Painted,
    /// "outline/dog/spot": the outlines of the parts that are cut out.
    Outline,
    /// "thumb/dog/spot": the frames of a sheet, with shadows.
    Thumbnail,
    /// "select/dog/spot": plain pictures, with more parts left out.
    Selection,
};

/// Where a figure's files are, as resource names. Folders end in "/". A bare name has only the first five.
struct FigurePaths {
    /// From a figure path such as those above. Throws for a painted one without a type and a role.
    static FigurePaths of(const std::string& figurePath);
    /// The figure in `folder` + `name`.
    static FigurePaths bareName(const std::string& name, const std::string& folder);
    static FigurePaths typed(const std::string& courseType, const std::string& roleName,
                             FigureKind kind = FigureKind::Typed);

    FigureKind kind = FigureKind::BareName;
    std::string roleName;
    std::string imagePath;
    /// The same pictures at two and a half times the size, beside "images": the craft's full-size parts.
    std::string imageHdPath;
    std::string exportPath;
    std::string roleJsonFile;

    std::string courseType;
    std::string materialPath;
    std::string layoutJsonFile;
    std::string outlinePath;
    std::string outlinePath2;
    /// The track masks of the outline-guided cut.
    std::string outlineMaskPath;
    std::string maskPath;
    /// A material sheet's shadow: folder + sheet + ".png".
    std::string materialShadowPath;
    std::string thumbPath;
    std::string spriteShadowPath;
    /// Of a painted figure, in the documents; without the last "/".
    std::string documentPath;
};

/// The folder of the figures with a bare name.
std::string shapeFolder();

}  // namespace tolvo::figures
