#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/service.h"
#include "engine/display/group.h"
#include "engine/display/mask.h"
#include "engine/display/picture.h"

namespace tolvo {

/// A shipped picture, made at the size listed for it.
class ListedImage : public Picture {
public:
    ListedImage(const std::string& path, Size info) : Picture(FilePath{path}, info), path(path), info(info) {}

    const std::string path;
    /// The listed size, whatever the picture's size is now.
    const Size info;

    /// A fresh picture of the same file.
    ListedImage& clone(Group& parent) const { return parent.add<ListedImage>(path, info); }
};

struct NamedFrame {
    ImageSheet sheet;
    int frameIndex = 0;
};

/// Makes the shipped pictures, at the sizes in the image-size table, so that no layout depends on how many pixels
/// a file has. The table is also the list of what may be shown: a path without a row is never opened.
class ImageService : public Service<ImageService> {
public:
    /// Throws for a path without a row, and for a file that is missing or damaged.
    ListedImage& newImageRect(Group& parent, const std::string& path);
    /// The listed size; nothing for a picture that is not shipped.
    std::optional<Size> getImageInfo(const std::string& path);
    /// The same, but throws for a path without a row.
    Size listedSize(const std::string& path);

    /// One frame of a sheet, named after the frame. The sheet's description lies beside its picture, with ".json"
    /// for ".png". A sheet stays loaded for the run. Throws for an unknown sheet or frame.
    Picture& createSingleImageFromSheet(Group& parent, const std::string& frameName, const std::string& sheetImagePath);
    /// The same from a description anywhere, whose sheet is not kept.
    static Picture& createImageFrame(Group& parent, const std::string& frameName, const FilePath& description);

    /// The frame of that name in one of the sheets that are loaded.
    std::optional<NamedFrame> findFrame(const std::string& frameName) const;

private:
    struct Sheet {
        ImageSheet frames;
        std::map<std::string, int> frameIndex;

        static Sheet load(const FilePath& description);
        Picture& newFrame(Group& parent, const std::string& name) const;
    };

    /// Read at the first question.
    std::optional<std::unordered_map<std::string, Size>> sizes_;
    std::map<std::string, Sheet> sheets_;
};

inline ImageService& Image() {
    return ImageService::get();
}

/// A shipped mask at its listed size.
inline Mask listedMask(const std::string& path) {
    return Mask(FilePath{path}, Image().listedSize(path));
}

}  // namespace tolvo
