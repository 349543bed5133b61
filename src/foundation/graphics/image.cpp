/*
 * Makes pictures from single image files and from sheets of frames, and looks up their sizes.
 * Sizes come from one table that is loaded on first use and then kept. Sheets asked for by image
 * path are kept as well, and findFrame searches those. A sheet's JSON description and its PNG
 * share a name, so either path is derived from the other by withExtension.
 */
#include "foundation/graphics/image.h"

#include <nlohmann/json.hpp>

#include "engine/files/json.h"
#include "foundation/config/assets.h"

namespace tolvo {
namespace {

std::unordered_map<std::string, Size> loadSizes() {
    const FilePath file = FilePath{std::string(ASSETS.root)} / "image_info.json";
    const Json table = json::load(file);
    std::unordered_map<std::string, Size> sizes(table.size());
    for (const auto& [path, row] : table.items()) {
        // The order matters: the elements may be read only once the row is known to be an array of
        // two. The check also lets the error name the image at fault.
        const bool isPair = row.is_array() && row.size() == 2 && row[0].is_number() && row[1].is_number();
        require(isPair, "{}: the size of {} is not two numbers", file.name, path);
        sizes.emplace(path, Size{row[0].get<double>(), row[1].get<double>()});
    }
    return sizes;
}

FilePath withExtension(FilePath file, std::string_view extension) {
    // Cuts at the last dot, so "ui/icons.png" becomes "ui/icons.json". A name without a dot is
    // kept whole and extended.
    file.name = file.name.substr(0, file.name.rfind('.')).append(extension);
    return file;
}

}  // namespace

ListedImage& ImageService::newImageRect(Group& parent, const std::string& path) {
    return parent.add<ListedImage>(path, listedSize(path));
}

Size ImageService::listedSize(const std::string& path) {
    const std::optional<Size> size = getImageInfo(path);
    require(size.has_value(), "cannot find [{}] in image info data", path);
    return *size;
}

std::optional<Size> ImageService::getImageInfo(const std::string& path) {
    // When loading throws, nothing is assigned, so the next call tries again.
    if (!sizes_) sizes_ = loadSizes();
    const auto found = sizes_->find(path);
    return found == sizes_->end() ? std::nullopt : std::optional(found->second);
}

Picture& ImageService::createSingleImageFromSheet(Group& parent, const std::string& frameName,
                                                  const std::string& sheetImagePath) {
    auto found = sheets_.find(sheetImagePath);
    if (found == sheets_.end()) {
        // Stored under the image's path, so later frames of this sheet do not read the file again.
        // A failed load throws before anything is stored.
        found = sheets_.emplace(sheetImagePath, Sheet::load(withExtension({sheetImagePath}, ".json"))).first;
    }
    return found->second.newFrame(parent, frameName);
}

Picture& ImageService::createImageFrame(Group& parent, const std::string& frameName, const FilePath& description) {
    // Reads the description on each call and does not add it to sheets_, so findFrame does not
    // find its frames.
    return Sheet::load(description).newFrame(parent, frameName);
}

std::optional<NamedFrame> ImageService::findFrame(const std::string& frameName) const {
    // Sees just the sheets that createSingleImageFromSheet has loaded so far. When two of them
    // have a frame of the same name, the first one met wins.
    for (const auto& [path, sheet] : sheets_) {
        const auto found = sheet.frameIndex.find(frameName);
        if (found != sheet.frameIndex.end()) return NamedFrame{sheet.frames, found->second};
    }
    return std::nullopt;
}

ImageService::Sheet ImageService::Sheet::load(const FilePath& description) {
    const Json root = json::load(description);
    // A missing or fractional value throws with the file and the key, so a broken description is
    // not half loaded.
    const auto number = [&](const Json& object, const std::string& key) {
        if (const auto value = json::integer(object, key)) return *value;
        throwError("{}: \"{}\" is not a whole number", description.name, key);
    };
    const auto length = [&](const Json& object, const char* key) -> double { return number(object, key); };

    const Json& sheet = json::field(root, "sheet");
    std::vector<SheetFrame> frames;
    for (const Json& frame : json::items(sheet, "frames")) {
        // The frames keep the order of the file, as frameIndex refers to them by their place in
        // this list.
        frames.push_back({length(frame, "x"), length(frame, "y"), length(frame, "width"), length(frame, "height")});
    }
    const Json& names = json::field(root, "frameIndex");
    std::map<std::string, int> frameIndex;
    // The file counts its frames from 1.
    for (const auto& entry : names.items()) frameIndex[entry.key()] = number(names, entry.key()) - 1;

    const Size contentSize{length(sheet, "sheetContentWidth"), length(sheet, "sheetContentHeight")};
    return {ImageSheet(withExtension(description, ".png"), std::move(frames), contentSize), std::move(frameIndex)};
}

Picture& ImageService::Sheet::newFrame(Group& parent, const std::string& name) const {
    const auto found = frameIndex.find(name);
    // Stops an unknown name here, before a picture is added to the parent.
    require(found != frameIndex.end(), "{} has no frame \"{}\"", frames.texture()->file().name, name);
    auto& picture = parent.add<Picture>(frames, found->second);
    picture.name = name;
    return picture;
}

}  // namespace tolvo
