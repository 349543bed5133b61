/*
 * Lays out one material sheet for each layout record that has parts, waits for a tap on one of
 * them, and then has the sheets cut one after another. Control passes through callbacks: the tap
 * starts a slide, the end of the slide links the sheets through nextMaterial and starts the first
 * piece, and a finished sheet brings in the one linked to it. The links must be in place before a
 * sheet finishes, since an empty link means that cutting is over. The sheets are held by handles,
 * so one that is gone drops out of the list.
 */
#include "craft/cut.h"

#include <algorithm>

#include "craft/cut_material.h"
#include "craft/cut_object.h"
#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::craft {

// The order runs down from the picked sheet to 0, and then from the top down to just above the
// picked one. With count 5 and picked 2 it is 2, 1, 0, 4, 3; when the last sheet is picked the
// second loop adds nothing.
std::vector<int> ringOrder(int count, int picked) {
    std::vector<int> order;
    for (int i = picked; i >= 0; --i) order.push_back(i);
    for (int i = count - 1; i > picked; --i) order.push_back(i);
    return order;
}

CutManager::CutManager(CraftHost& host, CutInfo info) : host_(host), info_(std::move(info)) {}

void CutManager::build() {
    const MaterialClass& makeSheet = info_.classCutMaterial ? info_.classCutMaterial : CutMaterial::classOf<>();
    layoutInfo_ = std::make_unique<CutLayout>(info_.layoutJsonFile);
    materialsInfo_ = partsBySheet(info_.materialsData);
    const BasePathInfo& paths = info_.basePathInfo;
    for (const PartLayout& record : layoutInfo_->images()) {
        const auto parts = materialsInfo_.find(record.name);
        // Records without parts get no sheet, so a position in allMaterials_ can differ from the
        // one in the layout.
        if (parts == materialsInfo_.end() || parts->second.empty()) continue;
        CutMaterial& sheet =
            makeSheet(*this, host_,
                      {.thumbPath = info_.thumbPath,
                       .basePathInfo = paths,
                       .scissor = info_.classScissor,
                       .outlineGen = info_.classOutlineGen,
                       .classCutObject = info_.classCutObject,
                       .objInfo = record,
                       .imageName = record.name,
                       .imagePath = paths.materialPath + "images/" + record.imageName + ".png",
                       .layoutJsonFile = paths.exportPath + "skeleton.json",
                       .shadowPath = paths.materialShadowPath + record.name + ".png",
                       .outlineColor = layoutInfo_->setting().valueByKey(record.name, "color").value_or("000000"),
                       .tiedTextures = parts->second,
                       .onComplete = [this](CutMaterial& done) { onComplete(done); },
                       .onCutOff = info_.onCutOff});
        sheet.setPosition({record.x - host_.ox, record.y - host_.oy});
        sheet.setRotation(record.rotation);
        // The connections are kept so that pick can cut all the sheets off from touches at once.
        sheetTouches_.push_back(TouchRecordMgr().addTableListener(
            sheet, *this, [this, &sheet](const TouchEvent& event) { return touch(sheet, event); }));
        allMaterials_.emplace_back(sheet);
    }
}

std::vector<CutMaterial*> CutManager::allMaterials() const {
    std::vector<CutMaterial*> sheets;
    for (const Handle<CutMaterial>& sheet : allMaterials_) {
        if (sheet) sheets.push_back(sheet.get());
    }
    return sheets;
}

// A tap counts when the finger that went down on a sheet lifts while the sheet still holds its
// focus; a cancelled touch gives up the focus and picks nothing. The result is true throughout,
// even after the pick.
bool CutManager::touch(CutMaterial& sheet, const TouchEvent& event) {
    if (picked_) return true;
    if (event.phase == TouchPhase::Began) {
        touches().setFocus(sheet, event.id);
    } else if (event.phase == TouchPhase::Ended && touches().focusOf(event.id) == &sheet) {
        touches().releaseFocus(event.id);
        pick(sheet);
    } else if (event.phase == TouchPhase::Cancelled) {
        touches().releaseFocus(event.id);
    }
    return true;
}

void CutManager::pick(CutMaterial& sheet) {
    // The flag is not lowered again, so touch lets a single pick through.
    picked_ = true;
    for (Connection& connection : sheetTouches_) connection.disconnect();
    sheetTouches_.clear();
    // The sheet heads for the second screen while everything slides one screen to the left.
    const Vec2 target = sheet.parent()->contentToLocal({screen().CX + screen().RW, screen().CY});
    // The target is worked out before the slide begins. With CX 500 and RW 1000 the sheet heads
    // for x 1500, and the slide of 1000 to the left brings a sheet inside that parent to 500, the
    // middle.
    host_.transMgr.add(sheet, {.time = kSlideTime,
                               .x = target.x,
                               .y = target.y,
                               .rotation = 0,
                               .onComplete = [this, picked = Handle<CutMaterial>(sheet)] {
                                   // If the sheet was removed during the slide, neither the links
                                   // nor the first cut are made.
                                   if (!picked) return;
                                   chainFrom(*picked);
                                   if (CutObject* first = picked->firstCutObject()) first->startToCut();
                               }});
    if (Group* slid = info_.parent.get()) {
        host_.transMgr.add(*slid, {.time = kSlideTime, .x = slid->x() - screen().RW});
    }
}

void CutManager::chainFrom(const CutMaterial& picked) {
    const std::vector<CutMaterial*> sheets = allMaterials();
    const auto at = std::ranges::find(sheets, &picked);
    if (at == sheets.end()) return;
    const std::vector<int> order = ringOrder(static_cast<int>(sheets.size()), static_cast<int>(at - sheets.begin()));
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The last sheet in the order gets an empty link, which onComplete takes as the end.
        sheets[order[i]]->nextMaterial = i + 1 < order.size() ? Handle<CutMaterial>(sheets[order[i + 1]]) : nullptr;
    }
}

void CutManager::onComplete(CutMaterial& sheet) {
    // The screen may clear the cut manager as it takes the last image: then nothing comes after.
    if (isRemoved() || sheet.isRemoved()) return;
    if (CutMaterial* next = sheet.nextMaterial.get()) {
        // The parent may have slid since the sheets were laid out, so the middle of the screen is
        // turned into its frame only now.
        const Vec2 target = next->parent()->contentToLocal({screen().CX, screen().CY});
        host_.transMgr.add(*next, {.time = kSlideTime,
                                   .x = target.x,
                                   .y = target.y,
                                   .rotation = 0,
                                   .onComplete = [coming = Handle<CutMaterial>(next)] {
                                       if (!coming) return;
                                       if (CutObject* first = coming->firstCutObject()) first->startToCut();
                                   }});
    } else {
        debugLine("All Complete -----------> " + sheet.name);
        if (info_.onComplete) info_.onComplete();
    }
    // The finished sheet is only hidden here; it stays in the list until clear.
    sheet.isVisible = false;
}

void CutManager::clear() {
    if (isRemoved()) return;
    for (CutMaterial* sheet : allMaterials()) sheet->clear();
    removeSelf();
}

}  // namespace tolvo::craft
