/*
 * Adds a job for each piece, which writes its scene picture, its thumbnail and, where one is due,
 * its dashed outline, and for a component the export of its parts as well. The palettes' jobs are
 * then added from the same list of pieces.
 */
#include "tools/baker/families/pieces/component_export.h"
#include "tools/baker/families/pieces/dashed_outline.h"
#include "tools/baker/families/pieces/palettes.h"
#include "tools/baker/pieces/brick_shape.h"
#include "tools/baker/pieces/piece_art.h"

namespace tolvo::baker {
namespace {

/// In pixels for each listed unit. Pieces are shown at about half their listed size.
constexpr double kFullDensity = 0.6;
constexpr double kThumbnailDensity = 0.4;
constexpr double kOutlineDensity = 0.4;
constexpr double kOutlineWidth = 17;

// The width must fit exactly, but the height may exceed a multiple by up to a stud. Were half a
// cell 50 high and a stud 12, then 100 and 112 would pass and 120 would not.
void checkFitsGrid(const Piece& piece, Size size) {
    constexpr Size half = kPictureCell * 0.5;
    piece.line.require(
        std::fmod(size.width, half.width) == 0 && std::fmod(size.height, half.height) <= BrickShape::kStud.height,
        "a piece on the grid measures a multiple of {} x {}, studs aside", half.width, half.height);
}

void writePictures(Job& job, const Piece& piece) {
    const PieceArt art(job, piece);
    if (piece.kind() == PieceKind::Block) checkFitsGrid(piece, art.size());
    const std::string file = fmt::format("{}/{}.png", split(piece.name, '-').front(), piece.name);

    // A brick's picture is traced for its physical shape, and the white brick's outline serves every colour.
    const bool isBrick = piece.name.starts_with("blocks-");
    writePng(job, "images/scene/draw/blocks/" + file, art.render(isBrick ? 1 : kFullDensity), art.size());
    job.write("levels/blocks/images/" + file, art.render(kThumbnailDensity).encodePng());
    // Pieces other than bricks get an outline in each of their colours.
    if (isBrick && piece.colour != "white") return;
    // The width is in listed units, so it is scaled like the picture: 17 x 0.4 = 6.8 pixels.
    const Picture outline = dashedOutline(art.render(kOutlineDensity), kOutlineWidth * kOutlineDensity);
    writePng(job, "images/scene/draw/blocks_ext/" + file, outline, art.size());
}

}  // namespace

void addJobs(Baker& baker) {
    const std::vector<Piece> pieces = readPieces(baker);
    for (const Piece& piece : pieces) {
        baker.add(piece.line, piece.name, piece.recipe(), [piece](Job& job) {
            writePictures(job, piece);
            if (piece.isComponent()) writeComponentExport(job, piece);
        });
    }
    addPalettes(baker, pieces);
}

}  // namespace tolvo::baker
