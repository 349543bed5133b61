/*
 * Derives a piece's type, size, colour and picture paths from its name alone, with no table of
 * pieces behind it. The name is split at its dashes and the parts are read by position, where a
 * missing part reads as empty text. The size ending is recognised in one place, from which both
 * the size factor and the shortened name follow, so the two agree.
 */
#include "car/catalogue/piece_name.h"

#include "foundation/config/assets.h"
#include "foundation/text/string_ext.h"

namespace tolvo::car {

std::string_view nameOf(BlockType type) {
    switch (type) {
        case BlockType::Wheel: return "wheel";
        case BlockType::Paster: return "paster";
        case BlockType::Block: break;
    }
    return "block";
}

std::optional<BlockType> blockTypeNamed(std::string_view text) {
    for (const BlockType type : {BlockType::Block, BlockType::Wheel, BlockType::Paster}) {
        // Compares with what nameOf writes, so that reading and writing share one spelling.
        if (nameOf(type) == text) return type;
    }
    return std::nullopt;
}

namespace config {
namespace {

constexpr std::size_t kCategory = 0;
constexpr std::size_t kKind = 1;
constexpr std::size_t kVariant = 2;

struct SizeEnding {
    std::string_view text;
    double factor = 1;
};

// A name without a size ending gives an empty text and the factor 1, so callers can use the result
// without a test.
SizeEnding sizeEndingOf(std::string_view name) {
    constexpr SizeEnding endings[] = {{"-s", 0.5}, {"-m", 0.75}};
    // The stickers of the letters s and m end the same way.
    if (name.find("letter") != std::string_view::npos) return {};
    for (const SizeEnding& ending : endings) {
        if (name.ends_with(ending.text)) return ending;
    }
    return {};
}

std::string partOf(std::string_view name, std::size_t index) {
    const std::vector<std::string> parts = getBlockInfo(name);
    return index < parts.size() ? parts[index] : std::string();
}

std::string pictureIn(std::string folder, std::string_view name) {
    // All sizes of a piece share one picture: "blocks-block-red-9-s" leads to
    // "blocks/blocks-block-red-9.png" below the folder.
    const std::string_view plain = withoutSize(name);
    return folder.append("/").append(partOf(plain, kCategory)).append("/").append(plain).append(".png");
}

}  // namespace

std::vector<std::string> getBlockInfo(std::string_view name) {
    return string_ext::fastSplit(name, "-");
}

BlockType getBlockType(std::string_view name) {
    // The category is tested first, so a name that begins with "pasters" is a sticker whatever its
    // second part says.
    if (partOf(name, kCategory) == "pasters") return BlockType::Paster;
    const std::string kind = partOf(name, kKind);
    if (kind == wheel) return BlockType::Wheel;
    // Any other kind is a brick, an empty or unknown one included.
    return kind == "paster" ? BlockType::Paster : BlockType::Block;
}

double getBlockScaleExt(std::string_view name) {
    return sizeEndingOf(name).factor;
}

std::string_view withoutSize(std::string_view name) {
    // Cuts off as many characters as the ending has: two for "-s" or "-m", none for a name without
    // an ending.
    return name.substr(0, name.size() - sizeEndingOf(name).text.size());
}

std::string colorOf(std::string_view name) {
    return partOf(name, kVariant);
}

std::string withColor(std::string_view name, std::string_view color) {
    std::vector<std::string> parts = getBlockInfo(name);
    // A shorter name has no third part to replace. With "white", "blocks-block-red-9" becomes
    // "blocks-block-white-9".
    if (parts.size() <= kVariant) return std::string(name);
    parts[kVariant] = color;
    return string_ext::join(parts, "-");
}

std::string getBlockPath(std::string_view name) {
    return pictureIn(image("/scene/draw/blocks"), name);
}

std::string getThumbPath(std::string_view name) {
    return pictureIn("assets/levels/blocks/images", name);
}

std::string getOutlinePath(std::string_view name) {
    return pictureIn(image("/scene/draw/blocks_ext"), name);
}

bool isComponent(std::string_view name) {
    return name.find("component") != std::string_view::npos;
}

bool checkPolygonalBlock(std::string_view name) {
    constexpr std::size_t partsOfABrick = 4;
    const std::size_t start = name.find("blocks-");
    // The parts are counted from "blocks-" on, so that text in front of it does not help a name to
    // reach four. "blocks-block-red-9" has just enough.
    return start != std::string_view::npos && getBlockInfo(name.substr(start)).size() >= partsOfABrick;
}

bool checkEllipticalWheel(std::string_view) {
    return false;
}

}  // namespace config
}  // namespace tolvo::car
