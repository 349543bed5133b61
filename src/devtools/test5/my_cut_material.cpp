/*
 * Fills the sheet's canvas with the paper and then a grey outline for each piece, after the base
 * class's own build. The canvas is invalidated last, once all the pictures are in it.
 */
#include "devtools/test5/my_cut_material.h"

#include "craft/cut_object.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools {

void MyCutMaterial::build() {
    CutMaterial::build();
    debugLine("MyCutMaterial ------------------------>");
    // The sheet itself, which the cuts erase the pieces from.
    ListedImage& paper = Image().newImageRect(tiedCanvas().canvas(), imagePath());
    paper.setSize(tiedCanvas().size());
    for (craft::CutObject* piece : allCutObjects()) {
        ListedImage& outline = Image().newImageRect(tiedCanvas().canvas(), piece->info().outlinePath);
        outline.fillColor = hex2rgb("b4b4b4");
        outline.setPosition(piece->position());
        // The piece's scale times the host's ratio: 0.5 with a ratio of 2 gives 1.
        outline.setScale(Vec2{piece->xScale(), piece->yScale()} * host_.scaleRatio);
        outline.setRotation(piece->rotation());
    }
    tiedCanvas().invalidateCanvas();
}

}  // namespace tolvo::devtools
