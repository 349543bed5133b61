/*
 * Works out from one figure path the kind of figure and the names of its files. `FigurePaths::of`
 * recognises the kind by a mark in the path, cuts out the type and the role, and passes them to
 * `typed`, which builds on `bareName` for the fields that both share.
 */
#include "figures/figure_paths.h"

#include <optional>

#include "engine/core/error.h"
#include "foundation/config/assets.h"

namespace tolvo::figures {
namespace {

std::optional<std::string> textAfter(const std::string& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? std::nullopt : std::optional(text.substr(at + mark.size()));
}

FigurePaths splitAtLastSlash(const std::string& typeAndRole, FigureKind kind) {
    // The last slash divides, so "a/b/c" gives the type "a/b" and the role "c".
    const std::size_t slash = typeAndRole.rfind('/');
    require(slash != std::string::npos, "the figure \"{}\" has no type", typeAndRole);
    return FigurePaths::typed(typeAndRole.substr(0, slash), typeAndRole.substr(slash + 1), kind);
}

/// `folder` is the type, the role and a time, joined by "_". The role may hold "_" itself.
FigurePaths painted(const std::string& figurePath, const std::string& folder) {
    const std::size_t first = folder.find('_');
    // Trailing "_" and "/" are passed over before the time is cut off. In
    // "dog_big_spot_1700000000" `first` is 3 and `last` is 12, so the role is the 8 characters
    // "big_spot". In "dog_spot" both are 3, and the path is refused.
    const std::size_t last = folder.rfind('_', folder.find_last_not_of("_/"));
    require(last != std::string::npos && first < last, "\"{}\" is no painted figure", figurePath);
    FigurePaths paths =
        FigurePaths::typed(folder.substr(0, first), folder.substr(first + 1, last - first - 1), FigureKind::Painted);
    paths.documentPath = figurePath;
    return paths;
}

}  // namespace

std::string shapeFolder() {
    return spine_assets("/shape/");
}

FigurePaths FigurePaths::of(const std::string& figurePath) {
    // A mark counts anywhere in the path and the first match wins, so the order of the tests
    // matters: a path with "data/" is painted even if it also holds "thumb/".
    if (const auto folder = textAfter(figurePath, "data/")) return painted(figurePath, *folder);
    for (const auto& [mark, kind] : {std::pair{"outline/", FigureKind::Outline},
                                     {"thumb/", FigureKind::Thumbnail},
                                     {"select/", FigureKind::Selection}}) {
        if (const auto rest = textAfter(figurePath, mark)) return splitAtLastSlash(*rest, kind);
    }
    if (figurePath.find('/') == std::string::npos) return bareName(figurePath, shapeFolder());
    return splitAtLastSlash(figurePath, FigureKind::Typed);
}

FigurePaths FigurePaths::bareName(const std::string& name, const std::string& folder) {
    // The name is joined straight to `folder`, which must therefore end in "/".
    const std::string exportPath = folder + name + "/export/";
    return {.roleName = name,
            .imagePath = folder + name + "/images/",
            .imageHdPath = folder + name + "/images_hd/",
            .exportPath = exportPath,
            .roleJsonFile = exportPath + "skeleton.json"};
}

FigurePaths FigurePaths::typed(const std::string& courseType, const std::string& roleName, FigureKind kind) {
    // Fills the shared fields from the type's folder. The kind comes back as `BareName` and has to
    // be overwritten below.
    FigurePaths paths = bareName(roleName, shapeFolder() + courseType + "/");
    const std::string extras = spine_assets(fmt::format("/shape_ext/{}/{}/", courseType, roleName));
    const std::string sheets = spine_assets(fmt::format("/shape_sprites/{}/{}/", courseType, roleName));
    paths.kind = kind;
    paths.courseType = courseType;
    // This folder does not depend on the type, so roles of the same name in two types share one
    // layout file.
    paths.materialPath = shapeFolder() + "material/";
    paths.layoutJsonFile = paths.materialPath + "export/" + roleName + ".json";
    paths.outlinePath = extras + "outlines/";
    paths.outlinePath2 = extras + "outlines2/";
    paths.outlineMaskPath = extras + "outline_masks/";
    paths.maskPath = extras + "masks/";
    paths.materialShadowPath = extras + "material_shadows/";
    paths.thumbPath = sheets + "thumb/" + roleName + ".png";
    paths.spriteShadowPath = sheets + "shadows/" + roleName + ".png";
    return paths;
}

}  // namespace tolvo::figures
