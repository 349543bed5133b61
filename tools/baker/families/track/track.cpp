/*
 * Registers the baking of the track's pieces: a picture for each piece, touch pictures for the
 * road pieces, and one sprite document that describes them all. Registering only works out names
 * and paths; the painting and writing are done by the functions handed to the baker. The pictures
 * and the document both walk trackPieces, so they cover the same list.
 */
#include <set>

#include "tools/baker/core/baker.h"
#include "tools/baker/documents/level_documents.h"
#include "tools/baker/track/catalogue.h"

namespace tolvo::baker {
namespace {

constexpr std::string_view kPictures = "images/scene/build";

void bakeDocument(Job& job) {
    level_doc::SpriteDocumentInfo document;
    for (const TrackPiece& piece : trackPieces(job)) {
        document.sheets[piece.isRoad() ? "road" : "props"].sprites[piece.name] =
            std::make_shared<level_doc::SpriteInfo>(
                level_doc::SpriteInfo{.uniqueName = piece.name, .physics = physicsOf(job, piece)});
    }
    job.write("levels/build/sprites/road.sprites", spriteDocumentText(document));
}

}  // namespace

void addJobs(Baker& baker) {
    std::set<int> touchAreas;
    for (const TrackPiece& piece : trackPieces(baker)) {
        const std::string path = fmt::format("{}/{}/{}.png", kPictures, piece.isRoad() ? "kuai" : "props", piece.name);
        baker.add(piece.line, path, [piece, path](Job& job) {
            const PiecePicture painted = paintPiece(job, piece);
            writePng(job, path, painted.picture, painted.size);
        });
        // Road pieces may share their first number, and the set lets only the first of them
        // through: two pieces numbered 3 would otherwise both register kuai_bai-3.png.
        if (!piece.isRoad() || !touchAreas.insert(piece.line.integer(1)).second) continue;
        const std::string touchPath = fmt::format("{}/touch/kuai_bai-{}.png", kPictures, piece.line.integer(1));
        baker.add(piece.line, touchPath,
                  [piece, touchPath](Job& job) { writePng(job, touchPath, paintTouchArea(job, piece)); });
    }
    baker.add({"shipping/track_pieces.txt"}, "road.sprites", "", bakeDocument);
}

}  // namespace tolvo::baker
