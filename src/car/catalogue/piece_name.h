#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvo::car {

/// How a piece is placed: a brick (lights and windows too) on the grid, a wheel on a finer lattice, a sticker freely.
enum class BlockType { Block, Wheel, Paster };

/// As the files spell it: "block", "wheel" or "paster".
std::string_view nameOf(BlockType type);
std::optional<BlockType> blockTypeNamed(std::string_view text);

/// The brick catalogue, as far as it follows from a piece's name. A name is category, kind, variant and index, as
/// in "blocks-block-red-9", and may end in "-s" or "-m" to ask for a smaller size.
namespace config {

/// The second part of a wheel's name.
inline constexpr std::string_view wheel = "tire";
/// The colour under which a brick is listed for all its colours.
inline constexpr std::string_view kBaseColor = "white";
/// The name of the placeholder for a piece that has no picture.
inline constexpr std::string_view kErrorPieceName = "pasters-error-red-1";

/// The parts of the name.
std::vector<std::string> getBlockInfo(std::string_view name);
BlockType getBlockType(std::string_view name);
/// The size factor: 1, 0.75 or 0.5.
double getBlockScaleExt(std::string_view name);
/// The name without the ending that asks for a smaller size.
std::string_view withoutSize(std::string_view name);
/// The third part, which is a brick's colour; empty without one.
std::string colorOf(std::string_view name);
/// The name with another third part. One that has no third part stays as it is.
std::string withColor(std::string_view name, std::string_view color);

/// The resource names of a piece's pictures.
std::string getBlockPath(std::string_view name);
std::string getThumbPath(std::string_view name);
std::string getOutlinePath(std::string_view name);

/// Whether it is a wheel made of several parts, or one of those parts.
bool isComponent(std::string_view name);
/// Whether the physics car traces the piece's outline from its picture.
bool checkPolygonalBlock(std::string_view name);
/// Every wheel is round.
bool checkEllipticalWheel(std::string_view name);

}  // namespace config
}  // namespace tolvo::car
