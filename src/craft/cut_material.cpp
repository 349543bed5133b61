/*
 * Builds a sheet from two canvases and a chain of pieces, and erases from the canvases whatever is
 * cut. The pieces are placed from the figure's layout and report back when done; the sheet then
 * hands the cut image on, starts the next piece or tells its host that none is left, and clears
 * the finished one. The first piece is not started here: `firstCutObject` gives it to the caller.
 */
#include "craft/cut_material.h"

#include <cmath>

#include "craft/cut_layout.h"
#include "craft/cut_object.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"

namespace tolvo::craft {

CutMaterial::CutMaterial(CraftHost& host, CutMaterialInfo info) : host_(host), info_(std::move(info)) {
    name = info_.imageName;
}

void CutMaterial::build() {
    const PartLayout& sheet = info_.objInfo;
    // The sign of a scale is dropped, since a canvas needs a positive size: width 400 at xScale
    // -0.5 gives 200.
    const Size canvasSize{std::abs(sheet.width * sheet.xScale), std::abs(sheet.height * sheet.yScale)};
    for (Handle<Snapshot>* canvas : {&tiedBgCanvas_, &tiedCanvas_}) {
        Snapshot& made = display::newSnapshot(*this, canvasSize);
        made.setCanvasMode(CanvasMode::Discard);
        *canvas = made;
    }

    const CutLayout layout(info_.layoutJsonFile);
    const CutObjectClass& makePiece = info_.classCutObject ? info_.classCutObject : CutObject::classOf<>();
    const BasePathInfo& paths = info_.basePathInfo;
    for (const std::string& part : info_.tiedTextures) {
        const PartLayout* partInfo = layout.getInfoByUniqueName(part);
        require(partInfo, "the figure \"{}\" has no part \"{}\"", info_.layoutJsonFile, part);
        const std::string& imageName = partInfo->imageName;
        CutObject& piece =
            makePiece(*this, host_,
                      {.scissor = info_.scissor,
                       .outlineGen = info_.outlineGen,
                       .thumbPath = info_.thumbPath,
                       .spriteShadowPath = paths.spriteShadowPath,
                       .uniqueName = part,
                       .objInfo = *partInfo,
                       .imageName = imageName,
                       .imagePath = paths.imageHdPath + imageName + ".png",
                       .maskPath = paths.maskPath + imageName + ".png",
                       .outlinePath = paths.outlinePath + imageName + ".png",
                       .onComplete = [this](CutObject& cut, CutImage& image) { onComplete(cut, image); }});
        // Only the position needs converting from layout units to full size; the record's scale is
        // a plain factor.
        piece.setPosition(Vec2{partInfo->x, partInfo->y} * host_.scaleRatio);
        piece.setRotation(partInfo->rotation);
        piece.setScale(Vec2{partInfo->xScale, partInfo->yScale});
        // Parts A, B and C are linked A to B to C. The empty link at C is what ends the sheet in
        // `onComplete`.
        if (!allCutObjects_.empty()) allCutObjects_.back()->nextCutObject = piece;
        allCutObjects_.emplace_back(piece);
    }
    tiedCanvas_->invalidateCanvas();
}

Size CutMaterial::materialWH() const {
    // The sheet picture's own size, in which the pieces' rectangles are read.
    return Image().getImageInfo(info_.imagePath).value_or(screen().size());
}

std::vector<CutObject*> CutMaterial::allCutObjects() const {
    std::vector<CutObject*> pieces;
    for (const Handle<CutObject>& piece : allCutObjects_) {
        if (piece) pieces.push_back(piece.get());
    }
    return pieces;
}

CutObject* CutMaterial::firstCutObject() const {
    const auto pieces = allCutObjects();
    return pieces.empty() ? nullptr : pieces.front();
}

void CutMaterial::cut(DisplayObject& object) {
    erase(*tiedCanvas_, object);
}

void CutMaterial::backgroundCut(DisplayObject& object) {
    erase(*tiedBgCanvas_, object);
}

void CutMaterial::erase(Snapshot& canvas, DisplayObject& object) {
    // Inserting takes the object out of its old parent, so the caller must already have placed it
    // in the sheet's frame.
    object.blendMode = kBlendErase;
    canvas.canvas().insert(object);
    canvas.invalidateCanvas();
}

void CutMaterial::onComplete(CutObject& piece, CutImage& cutImage) {
    // The image is handed on before the piece is cleared, and clearing removes images that still
    // lie on the stage. A receiver that wants to keep the image must move it to another parent
    // during this call.
    if (info_.onCutOff) info_.onCutOff(cutImage);
    if (CutObject* next = piece.nextCutObject.get()) {
        next->startToCut();
    } else if (info_.onComplete) {
        info_.onComplete(*this);
    }
    piece.clear();
}

void CutMaterial::clear() {
    if (isRemoved()) return;
    for (CutObject* piece : allCutObjects()) piece->clear();
    removeSelf();
}

}  // namespace tolvo::craft
