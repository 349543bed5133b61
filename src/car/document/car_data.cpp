/*
 * Turns a car document from JSON into checked values and back. Reading first settles the grid
 * version from the "_mark" entry, then takes the pieces one by one and drops those that fail a
 * check, and last gives the pieces of an old document their present names. Writing stores the
 * version and a tag that tells a later read whether that renaming is already done. The two
 * directions have to agree on the keys and on the spelling of the versions.
 */
#include "car/document/car_data.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "car/catalogue/blocks_compatibility.h"
#include "car/document/checked_values.h"
#include "foundation/storage/data_manager.h"
#include "foundation/text/string_ext.h"

namespace tolvo::car {
namespace {

// Such a document has this plain text as its whole mark, where the later ones have an object.
constexpr const char* kMarkOfVersion2 = "Tag:fixed-gap";
constexpr const char* kMarkTag =
    "fixed-gap;grid-half-move;grid-scale-1.5;block-image-scale-0.5;restore-grid-scale-1;record-docuemnt-width-height";
// In the order of GridVersion, because nameOf takes the version's value as the index.
constexpr std::pair<GridVersion, std::string_view> kVersionNames[] = {
    {GridVersion::V1, "1.0"}, {GridVersion::V2, "2.0"}, {GridVersion::V3, "3.0"}, {GridVersion::V35, "3.5"}};

constexpr double kMinGridScale = 0.5;
constexpr double kMaxGridScale = 20;
constexpr double kMaxRotation = 36000;
constexpr int kMaxCellIndex = 2000;
constexpr int kMaxCellNumber = 50000;

/// Joins the mark's tag on a "1.0" document whose pieces already carry their present names, as every such document
/// that the game writes does. One without it still names its pieces from the first set.
constexpr std::string_view kPresentNames = "present-names";

bool hasPresentNames(const Json& mark) {
    // Split first, so that only a whole entry of the tag counts and not a part of a longer one.
    const std::vector<std::string> flags = string_ext::split(json::text(mark, "tag").value_or(""), ";");
    return std::ranges::find(flags, kPresentNames) != flags.end();
}

// The mark's form decides before its contents do. No mark at all means the oldest version, the
// plain text means 2.0, and an object is asked for its version name. Anything else, such as an
// unknown name, is read as 3.5.
GridVersion versionOf(const Json& mark) {
    if (mark.is_null()) return GridVersion::V1;
    if (mark == kMarkOfVersion2) return GridVersion::V2;
    for (const auto& [version, name] : kVersionNames) {
        // The key is spelled this way in the documents, and toJson writes it the same.
        if (json::text(mark, "girdVersion") == name) return version;
    }
    return GridVersion::V35;
}

std::optional<CellId> cellOf(const Json& value) {
    const auto isNear = [](int index) { return index >= -kMaxCellIndex && index <= kMaxCellIndex; };
    const std::optional<CellId> cell = CellId::parse(json::text(value).value_or(""));
    // Without a parsed cell the range tests are not reached. Both -2000 and 2000 are still
    // accepted.
    return cell && isNear(cell->row) && isNear(cell->column) ? cell : std::nullopt;
}

std::optional<int> cellNumberOf(const Json& value) {
    return checked::within(value, 1, kMaxCellNumber) ? json::integer(value) : std::nullopt;
}

// Name, position, scale and rotation decide whether the piece is kept. The other fields are
// optional, and one that fails its check is left empty without costing the piece.
std::optional<CarPiece> parsePiece(const Json& entry) {
    const auto field = [&](std::string_view key) -> const Json& { return json::field(entry, key); };
    const auto name = json::text(field("name"));
    const auto position = checked::position(field("position"));
    // An absent scale or rotation takes its default, while one that is there but fails its check
    // rejects the piece.
    const auto scale = field("scale").is_null() ? Vec2{1, 1} : checked::scale(field("scale"));
    const auto rotation =
        field("rotation").is_null() ? 0.0 : checked::within(field("rotation"), -kMaxRotation, kMaxRotation);
    if (!name || !position || !scale || !rotation) return std::nullopt;

    // A type that is missing or not one of the three known words falls back on the one that the
    // name implies.
    const auto storedType = blockTypeNamed(json::text(field("blockType")).value_or(""));
    return CarPiece{.name = *name,
                    .blockType = storedType.value_or(config::getBlockType(*name)),
                    .position = *position,
                    .scale = *scale,
                    .rotation = *rotation,
                    .anchor = checked::position(field("anchor")),
                    .wh = checked::size(field("wh")),
                    .contentWH = checked::size(field("contentWH")),
                    .gridId = cellOf(field("gridId")),
                    .cellNumber = cellNumberOf(field("gridId"))};
}

/// A "1.0" document names its pieces from the first set of names. Each takes its present name, and its type from
/// the old one; a piece without a successor is left out. The file on disk keeps its names.
void takePresentNames(std::vector<CarPiece>& pieces) {
    for (CarPiece& piece : pieces) {
        // Has to come before the next line, which overwrites the name that it reads. It also
        // replaces a stored type.
        piece.blockType = config::getBlockType(piece.name);
        // An empty name marks a piece without a successor for the removal below.
        piece.name = getRealName(piece.name).value_or("");
    }
    std::erase_if(pieces, [](const CarPiece& piece) { return piece.name.empty(); });
}

Json pairOf(Vec2 value) {
    return {value.x, value.y};
}

Json pairOf(Size value) {
    return {value.width, value.height};
}

// Sizes are written in whole pixels, so a stored 120.4 becomes 120. A missing size is written as a
// default Size.
Json pixelsOf(const std::optional<Size>& stored) {
    const Size size = stored.value_or(Size{});
    return {std::lround(size.width), std::lround(size.height)};
}

Json toJson(const CarPiece& piece) {
    Json entry{{"name", piece.name},
               {"blockType", nameOf(piece.blockType)},
               {"position", pairOf(piece.position)},
               {"scale", pairOf(piece.scale)},
               {"rotation", piece.rotation}};
    // Optional values are written only when they are there, so that reading them back leaves them
    // empty again.
    if (piece.anchor) entry["anchor"] = pairOf(*piece.anchor);
    if (piece.wh) entry["wh"] = pairOf(*piece.wh);
    if (piece.contentWH) entry["contentWH"] = pairOf(*piece.contentWH);
    if (piece.cellNumber) entry["gridId"] = *piece.cellNumber;
    // Both kinds of cell share one key. When a piece has both, this later line wins and the cell's
    // text is stored.
    if (piece.gridId) entry["gridId"] = piece.gridId->text();
    return entry;
}

}  // namespace

std::string_view nameOf(GridVersion version) {
    return kVersionNames[static_cast<std::size_t>(version)].second;
}

std::optional<CarData> parseCarData(const Json& document) {
    const auto children = json::list(document, "children");
    // The list of children is what makes a value a car document. An empty list still gives a car,
    // one without pieces.
    if (!children) return std::nullopt;

    const Json& mark = json::field(document, "_mark");
    const Json& imageWH = json::field(document, "imageWH");
    CarData car{.gridScale = checked::within(json::field(document, "gridScale"), kMinGridScale, kMaxGridScale),
                .gridVersion = versionOf(mark),
                .gridOrigin = checked::position(json::field(mark, "gridOrigin")).value_or(Vec2{}),
                .ipadPro = json::field(document, "ipadPro") == true,
                .imageWH = {.body = checked::size(json::field(imageWH, "body")),
                            .thumb = checked::size(json::field(imageWH, "thumb"))}};
    for (const Json& entry : *children) {
        // Counts the pieces that were kept, so entries that were dropped do not use up the limit.
        if (car.children.size() == CarData::kMaxPieces) break;
        if (auto piece = parsePiece(entry)) car.children.push_back(std::move(*piece));
    }
    // Comes after the parsing because it works on whole pieces. A document with the tag is passed
    // over, as its names would otherwise be translated a second time.
    if (car.gridVersion == GridVersion::V1 && !hasPresentNames(mark)) takePresentNames(car.children);
    return car;
}

std::optional<CarData> readCarData(const FilePath& file) {
    // A file that cannot be loaded becomes a null value, which has no list of children and so
    // gives no car.
    return parseCarData(Data().loadJson(file.name, file.base).value_or(Json()));
}

// A "1.0" car is written with the additional tag because its pieces carry their present names by
// now. Every version is written with an object as its mark, 2.0 too, and is recognised by its name
// when read again.
Json toJson(const CarData& car) {
    // Starts as an array, because a default value would be null for a car without pieces, and
    // parseCarData would refuse the document.
    Json children = Json::array();
    for (const CarPiece& piece : car.children) children.push_back(toJson(piece));
    Json document{
        {"children", std::move(children)},
        {"version", 1},
        {"ipadPro", car.ipadPro},
        {"_mark",
         {{"tag", car.gridVersion == GridVersion::V1 ? fmt::format("{};{}", kMarkTag, kPresentNames) : kMarkTag},
          {"girdVersion", nameOf(car.gridVersion)},
          {"gridOrigin", pairOf(car.gridOrigin)}}},
        {"imageWH", {{"body", pixelsOf(car.imageWH.body)}, {"thumb", pixelsOf(car.imageWH.thumb)}}}};
    // Stored in two places, of which parseCarData reads the outer one. Without a scale neither key
    // is written.
    if (car.gridScale) document["gridScale"] = document["_mark"]["gridScale"] = *car.gridScale;
    return document;
}

}  // namespace tolvo::car
