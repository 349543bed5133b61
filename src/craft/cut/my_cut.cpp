/*
 * Turns taps into cuts and decides when the whole cut is over. `build` colours the sheets, `touch`
 * starts a sheet's first piece, and `onComplete` marks that sheet inactive and then looks at the
 * others before the host is told. `started_` keeps a sheet from being started twice.
 */
#include "craft/cut/my_cut.h"

#include <algorithm>

#include "craft/cut/cut_material_with_outline.h"
#include "craft/cut_object.h"
#include "foundation/log/logger.h"
#include "ui/sound/sound_list.h"

namespace tolvo::craft {

void MyCut::build() {
    CutManager::build();
    for (CutMaterial* sheet : allMaterials()) {
        auto* outlined = dynamic_cast<CutMaterialWithOutline*>(sheet);
        if (!outlined) continue;
        if (auto fruit = layoutInfo().setting().valueByKey(sheet->info().objInfo.name, "fruit")) {
            outlined->setFruitColor("#" + *fruit);
        }
    }
}

bool MyCut::touch(CutMaterial& sheet, const TouchEvent& event) {
    // Only a finger that comes down on a sheet starts it; the moves of a finger that holds a scissor pass over.
    if (sheet.stopReceiveTouchEvent || started_.contains(&sheet) || event.phase != TouchPhase::Began) return false;
    // Marked before the first piece is looked up, so a sheet without one still takes the touch and
    // counts as started.
    started_.insert(&sheet);
    ui::soundLoader().play("touch");
    if (CutObject* first = sheet.firstCutObject()) first->startToCut();
    return true;
}

void MyCut::onComplete(CutMaterial& sheet) {
    if (auto* outlined = dynamic_cast<CutMaterialWithOutline*>(&sheet)) outlined->isActive = false;
    const std::vector<CutMaterial*> sheets = allMaterials();
    // A sheet of another type has no such flag and never holds up the end.
    const bool anyActive = std::ranges::any_of(sheets, [](const CutMaterial* other) {
        const auto* outlined = dynamic_cast<const CutMaterialWithOutline*>(other);
        return outlined && outlined->isActive;
    });
    if (!anyActive) {
        debugLine("All Complete -----------> " + sheet.name);
        // The timer and the fade's delay are both 1000 ms, so the host is called as the fade
        // starts, not when it ends at 2000 ms.
        host_.transMgr.add(*this, {.delay = kFadeDelay, .time = kFadeTime, .alpha = 0});
        host_.timerMgr.setTimeout(*this, kFadeDelay, [this] {
            if (info_.onComplete) info_.onComplete();
        });
    }
    for (CutMaterial* other : sheets) other->stopReceiveTouchEvent = false;
}

}  // namespace tolvo::craft
