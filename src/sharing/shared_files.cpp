#include "sharing/shared_files.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "car/document/car_data.h"
#include "engine/texture/png.h"

namespace tolvo::sharing {
namespace {

/// Just above the largest picture that the workshop saves. A few kilobytes could ask for far more.
constexpr double kMaxPicturePixels = 2048 * 2048;
constexpr double kMaxPictureSide = 4096;
constexpr ZipLimits kCustomLimits{.maxEntries = 64, .maxBytes = 16 << 20};

bool isCarPicture(std::string_view bytes) {
    // The size is read first, so that a picture too large to be meant is never unpacked.
    const std::optional<Size> size = checkPng(bytes);
    return size && size->width * size->height <= kMaxPicturePixels &&
           std::max(size->width, size->height) <= kMaxPictureSide && checkPngPixels(bytes);
}

bool fitsName(std::string_view name, std::string_view bytes) {
    if (name.ends_with(".png")) return isCarPicture(bytes);
    return !name.ends_with(".json") || json::parse(bytes).has_value();
}

bool isCustomFile(const ZipEntry& file) {
    return isPlainName(file.name) && file.name != kDocumentFile && file.name != kThumbFile &&
           fitsName(file.name, file.bytes);
}

}  // namespace

bool isCarDocument(std::string_view bytes) {
    const std::optional<car::CarData> document = car::parseCarData(json::parse(bytes).value_or(Json()));
    return document && !document->children.empty();
}

bool isSoundFile(std::string_view name, std::string_view bytes) {
    return !bytes.empty() && fitsName(name, bytes);
}

std::optional<CarFiles> unpackCustomArchive(std::string_view archive) {
    std::optional<CarFiles> unpacked = decodeZip(archive, kCustomLimits);
    if (unpacked && !std::ranges::all_of(*unpacked, isCustomFile)) return std::nullopt;
    return unpacked;
}

}  // namespace tolvo::sharing
