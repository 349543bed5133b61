#pragma once

#include <optional>
#include <string>
#include <vector>

#include "car/catalogue/piece_name.h"
#include "car/grid/cell_id.h"
#include "engine/core/geometry.h"
#include "engine/files/json.h"

namespace tolvo::car {

/// The grid on which a document's bricks were counted.
enum class GridVersion {
    V1,   ///< "1.0": numbered full cells, bricks stored by their centre, and the first set of piece names.
    V2,   ///< "2.0": numbered full cells of whole units.
    V3,   ///< "3.0": half cells of a fixed, smaller size.
    V35,  ///< "3.5": half cells, as the workshop writes them.
};

std::string_view nameOf(GridVersion version);

/// One piece of a car document, in canvas units.
struct CarPiece {
    std::string name;
    /// As stored, or else the kind of its name.
    BlockType blockType = BlockType::Block;
    /// A brick's bottom-left corner; the centre of any other piece.
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;
    std::optional<Vec2> anchor;
    /// Its size before the scale, and on screen.
    std::optional<Size> wh;
    std::optional<Size> contentWH;
    /// A brick's cell. The grid versions 1.0 and 2.0 have `cellNumber` in its place.
    std::optional<CellId> gridId;
    std::optional<int> cellNumber;

    bool operator==(const CarPiece&) const = default;
};

/// The pixels that the car takes up in its two pictures, without their margin. A size that is there is positive.
struct ImageSizes {
    std::optional<Size> body;
    std::optional<Size> thumb;

    bool operator==(const ImageSizes&) const = default;
};

/// The car document, "data.json".
struct CarData {
    /// More than fit on the widest screen.
    static constexpr std::size_t kMaxPieces = 4000;

    /// Back to front.
    std::vector<CarPiece> children;
    std::optional<double> gridScale;
    GridVersion gridVersion = GridVersion::V35;
    Vec2 gridOrigin;
    /// Positions are in the present canvas's units.
    bool ipadPro = false;
    ImageSizes imageWH;

    bool operator==(const CarData&) const = default;
};

/// Cars are downloaded, so nothing is taken on trust: a piece with a value of the wrong type or out of all
/// proportion is left out. Nothing for a value that is no car document at all. The pieces of a "1.0" document come
/// with their present names, so that every loader shows the same car.
std::optional<CarData> parseCarData(const Json& document);
/// The same for a file; nothing when it is missing or damaged.
std::optional<CarData> readCarData(const FilePath& file);
Json toJson(const CarData& car);

}  // namespace tolvo::car
