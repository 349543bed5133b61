/*
 * Reads the shipping lists into one flat list of pieces. A drawn piece comes from its own line
 * alone, while a brick line is multiplied by the colours in force and joined with the shape it
 * names. Pieces keep copies of their lines, so they do not depend on the lists they were read
 * from.
 */
#include "tools/baker/pieces/piece.h"

#include <algorithm>
#include <filesystem>

namespace tolvo::baker {
namespace {

// The title falls back to the source's file name without folder and extension. Shape and colour
// stay empty.
Piece drawnPiece(const Line& line) {
    line.require(line.words.size() == 3, "expected: {} NAME SOURCE", line.keyword());
    line.require(split(line.word(1), '-').size() >= 4, "a piece's name has four parts");
    return {.line = line,
            .name = line.word(1),
            .title = line.option("title", std::filesystem::path(line.word(2)).stem()),
            .palette = line.option("palette")};
}

Piece colouredPiece(const Line& line, const std::vector<Line>& shapes, const std::string& colour) {
    line.allowOptions({"facing", "palette"});
    const auto shape = std::ranges::find(shapes, line.word(2), &Line::keyword);
    line.require(shape != shapes.end(), "there is no shape '{}'", line.word(2));
    const auto name = split(line.word(1), '*');
    // Two parts mean exactly one "*": "blocks-block-*-9" becomes "blocks-block-red-9" for red.
    line.require(name.size() == 2, "the name needs a * for the colour");
    Piece piece{line, name[0] + colour + name[1], line.word(2), line.option("palette"), *shape, colour};
    // Keeps the title apart from that of the same shape facing the other way.
    if (piece.isMirrored()) piece.title += "_left";
    return piece;
}

}  // namespace

PieceKind Piece::kind() const {
    if (name.starts_with("pasters-")) return PieceKind::Sticker;
    return name.starts_with("equips-tire-") ? PieceKind::Wheel : PieceKind::Block;
}

std::string Piece::recipe() const {
    // Includes the shape's line, so a changed outline changes the recipe too. The colour is in it
    // through the name.
    return fmt::format("{}\n{}\n{}\n", name, line.text, shape ? shape->text : "");
}

std::vector<Piece> readPieces(Content& content) {
    const std::vector<Line> shapes = content.lines("art/bricks/shapes.txt");
    std::vector<Piece> pieces;
    // Lives outside both loops, so colours stay in force from one list to the next until another
    // "colours" line replaces them.
    std::vector<std::string> colours;
    for (const char* list : {"shipping/stickers.txt", "shipping/pieces.txt"}) {
        for (const Line& line : content.lines(list)) {
            if (line.keyword() == "colours") {
                colours.assign(line.words.begin() + 1, line.words.end());
            } else if (line.keyword() == "brick") {
                // A brick line ahead of the first "colours" line yields no pieces.
                for (const std::string& colour : colours) pieces.push_back(colouredPiece(line, shapes, colour));
            } else {
                line.require(line.keyword() == "piece" || line.keyword() == "component", "unknown keyword '{}'",
                             line.keyword());
                pieces.push_back(drawnPiece(line));
            }
        }
    }
    return pieces;
}

}  // namespace tolvo::baker
