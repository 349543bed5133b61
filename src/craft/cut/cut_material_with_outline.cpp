/*
 * Builds a sheet in layers, with the paper at the bottom and each piece's outline, thick edge and
 * track canvas above it, and decides how a finished piece leaves. The base build makes the pieces
 * first; decorate then hands each special piece its own decorations and the one canvas manager
 * that the sheet's pieces share. When a piece is done, onComplete works out its exit, tells the
 * host, starts the next piece or ends the sheet, and clears the piece.
 */
#include "craft/cut/cut_material_with_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "craft/cut/cut_object_special.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"

namespace tolvo::craft {
namespace {

constexpr double kOutlineAlpha = 0.7;
constexpr double kThickEdgeAlpha = 0.9;
/// The track canvas is wider and taller than the thick edge by this, for the brush to reach over the edge.
constexpr double kTrackMargin = 128;
constexpr double kTrackBrushScale = 1;
constexpr double kTrackSoftness = 0.05;
/// A piece this close to a side of its sheet goes off without its half width.
constexpr double kNearSide = 10;

constexpr auto kKeepingSheets = std::to_array<std::string_view>({"1", "3", "15"});

void placeLike(DisplayObject& object, const DisplayObject& piece) {
    object.setPosition(piece.position());
    object.setScale(piece.scales());
    object.setRotation(piece.rotation());
}

}  // namespace

// The piece leaves by the side on its own half of the screen, and the sine gives the vertical move
// its sign and shrinks it for pieces level with the centre. With centre (500, 400), a sheet from
// (200, 100) to (800, 700), a piece at (300, 200) and a half size of 50 by 40, dx is -(100 + 50) =
// -150 and dy is (100 + 40) * sin(-135°), about -99.
Vec2 offSheetMove(Vec2 piece, Size half, const Bounds& sheet, Vec2 centre) {
    const bool isLeft = piece.x < centre.x;
    const double h = isLeft ? piece.x - sheet.xMin : sheet.xMax - piece.x;
    const double dx = (isLeft ? -1 : 1) * (h + (std::abs(h) < kNearSide ? 0 : half.width));
    const double v = piece.y < centre.y ? piece.y - sheet.yMin : sheet.yMax - piece.y;
    const double angle = std::atan2(piece.y - centre.y, piece.x - centre.x);
    return {dx, (v + half.height) * std::sin(angle)};
}

// A sheet with at most one piece keeps it whatever the sheet's name.
bool keepsItsPieces(const std::string& sheetName, int pieceCount) {
    return pieceCount <= 1 || std::ranges::find(kKeepingSheets, sheetName) != kKeepingSheets.end();
}

CutMaterialWithOutline::CutMaterialWithOutline(CraftHost& host, CutMaterialInfo info, PieceCut onPieceCut)
    : CutMaterial(host, std::move(info)), onPieceCut_(std::move(onPieceCut)) {}

MaterialClass CutMaterialWithOutline::classWith(PieceCut onPieceCut) {
    return [onPieceCut](Group& parent, CraftHost& host, CutMaterialInfo info) -> CutMaterial& {
        auto& sheet = parent.add<CutMaterialWithOutline>(host, std::move(info), onPieceCut);
        // build follows add, so it runs with the sheet already in the tree.
        sheet.build();
        return sheet;
    };
}

void CutMaterialWithOutline::build() {
    CutMaterial::build();
    // The base sheet draws nothing: the paper, on its shadow, lies beneath the pieces' outlines.
    Group& decorations = add<Group>();
    decorations.name = "piece outlines";
    insert(0, decorations);
    Group& paper = add<Group>();
    paper.name = "paper";
    // Both groups go in at index 0, so the paper, inserted later, ends up under the outlines.
    insert(0, paper);
    // The shadow is optional; where its picture is found it is drawn before the sheet's and so
    // lies under it.
    if (Image().getImageInfo(info_.shadowPath)) Image().newImageRect(paper, info_.shadowPath);
    ListedImage& sheet = Image().newImageRect(paper, info_.imagePath);
    sheet.setScale(Vec2{info_.objInfo.xScale, info_.objInfo.yScale});
    // decorate and setFruitColor both use the manager, so it is made before either runs.
    canvasManager_ = makeOwned<MyCanvasManager>(crayonCue());
    for (CutObject* piece : allCutObjects()) {
        if (auto* special = dynamic_cast<CutObjectSpecial*>(piece)) decorate(decorations, *special);
    }
    setFruitColor(host_.fruitColor);
    canvasManager_->setBrushSize(kTrackBrushScale);
    canvasManager_->brushSoftness = kTrackSoftness;
    // The tracks take only what the pieces hand them.
    canvasManager_->addTouchListener();
    canvasManager_->removeTouchListener();
}

void CutMaterialWithOutline::decorate(Group& decorations, CutObjectSpecial& piece) {
    const BasePathInfo& paths = info_.basePathInfo;
    const std::string file = piece.imageName() + ".png";

    ListedImage& outline = Image().newImageRect(decorations, paths.outlinePath + file);
    placeLike(outline, piece);
    // placeLike sets the scale outright, so the host's ratio has to be multiplied in after it.
    outline.scale(host_.scaleRatio);
    Color tint = hexColor("#" + info_.outlineColor);
    tint.a = kOutlineAlpha;
    outline.fillColor = tint;

    ListedImage& thick = Image().newImageRect(decorations, paths.outlinePath2 + file);
    placeLike(thick, piece);
    thick.setAlpha(kThickEdgeAlpha);

    // A thick edge of 300 by 200 gets a canvas of 428 by 328.
    const Size track{thick.width() + kTrackMargin, thick.height() + kTrackMargin};
    PaintLayer& canvas = decorations.add<PaintLayer>(track);
    canvas.name = "track " + piece.imageName();
    placeLike(canvas, piece);
    canvas.setMask(listedMask(paths.outlineMaskPath + file));
    canvasManager_->addCanvas(canvas);

    piece.tiedEdgeView = outline;
    piece.tiedThickEdge = thick;
    piece.tiedEdgeCanvas = canvas;
    piece.trackManager = *canvasManager_;
}

void CutMaterialWithOutline::setFruitColor(std::string_view rgba) {
    canvasManager_->setBrushColor(hexColor(rgba));
}

void CutMaterialWithOutline::onComplete(CutObject& piece, CutImage& cutImage) {
    const auto pieces = static_cast<int>(info_.tiedTextures.size());
    CutOff off;
    if (keepsItsPieces(info_.imageName, pieces)) {
        off = {.move = {info_.objInfo.x, info_.objInfo.y}, .atLayoutPlace = true};
    } else {
        const Bounds image = cutImage.contentBounds();
        // A special piece's cut image is created empty, so the size comes from the piece's own
        // picture where there is one.
        const Bounds piecePicture = piece.tiedImage() ? piece.tiedImage()->contentBounds() : image;
        const Size half{piecePicture.width() / 2, piecePicture.height() / 2};
        off.move = offSheetMove(cutImage.localToContent(), half, contentBounds(), {screen().CX, screen().CY});
    }
    if (auto* special = dynamic_cast<CutObjectSpecial*>(&piece); special && onPieceCut_) {
        onPieceCut_(*special, cutImage, off);
    }
    // The host's callback has run by now, so it deals with the finished image before the next
    // piece starts.
    if (CutObject* next = piece.nextCutObject.get()) {
        next->startToCut();
    } else if (info_.onComplete) {
        info_.onComplete(*this);
    }
    // Clearing comes last because the piece's picture and its link to the next piece are read
    // above.
    piece.clear();
}

}  // namespace tolvo::craft
