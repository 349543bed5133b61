/*
 * Turns taps and drags on a piece's dots into the list of dot ids that the scene saves. A piece
 * makes itself the current one when its cutting starts; from then on, taps and passed dots both go
 * through `record`, which colours the dot and adds its id to the shared `Recording`. A dot's id is
 * also the index of its vertex in `tiedPath_`, so the path must stay in step with the dots.
 */
#include "devtools/test5/my_cut_object.h"

#include <algorithm>

#include "craft/scissor.h"
#include "engine/input/touches.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools {
namespace {

constexpr Color kUnrecorded = kBlack;
constexpr Color kTapped{0.2, 0.75, 0.3, 1};
constexpr Color kPassed{0.9, 0.2, 0.2, 1};

}  // namespace

void Recording::record(int dotId) {
    // Ids stay unique: recording 3, 5, 3 leaves 3, 5.
    if (std::ranges::find(saveTable, dotId) == saveTable.end()) saveTable.push_back(dotId);
}

void Recording::clearPiece() {
    current = {};
    saveTable.clear();
}

MyCutObject::MyCutObject(craft::CraftHost& host, craft::CutObjectInfo info, Recording& recording)
    : CutObject(host, std::move(info)), recording_(recording) {}

craft::CutObjectClass MyCutObject::classFor(Recording& recording) {
    // The recording is held by reference, here and in each piece, so it must outlive both.
    return [&recording](Group& parent, craft::CraftHost& host, craft::CutObjectInfo info) -> craft::CutObject& {
        auto& piece = parent.add<MyCutObject>(host, std::move(info), recording);
        piece.build();
        return piece;
    };
}

void MyCutObject::build() {
    CutObject::build();
    tiedPath_ = walk_.outlinePoints;
    tiedEdge()->isVisible = true;
    tiedOutLine()->isVisible = false;
    walk_.firstCut = false;
}

void MyCutObject::startToCut() {
    CutObject::startToCut();
    for (DisplayObject* child : tiedEdge()->children()) {
        // The cast throws on any other kind of child, so the edge group may hold nothing but
        // marks.
        auto& dot = dynamic_cast<craft::EdgeMark&>(*child);
        // A tap reaches the dot even where the drag dot's grip lies over it.
        dot.tap.listen(*this, [this, &dot](const TapEvent&) {
            onDotTap(dot);
            return true;
        });
    }
    recording_.current = *this;
    // Ids index this piece's own vertices, so those of the piece before would mean nothing here.
    recording_.saveTable.clear();
}

void MyCutObject::onDotTap(craft::EdgeMark& dot) {
    // This changes the colour alone; the earlier dot's id stays in the table.
    if (craft::EdgeMark* previous = lastTapped_.get(); previous && previous != &dot && previous->tiedRect) {
        previous->tiedRect->fillColor = kUnrecorded;
    }
    lastTapped_ = dot;
    // The drag dot sits on the vertex and heads for the next.
    if (craft::Scissor* dragDot = tiedDragDot()) dragDot->setPosition(vertexOf(dot.id));
    // Tapping the dot with id 4 sets the walk to vertex 5 with a count of 4, and logs 5, the
    // number drawn on the dot.
    walk_.idx = dot.id + 1;
    walk_.count = dot.id;
    walk_.prevDelta = 0;
    debugLine("id -----------> " + std::to_string(dot.id + 1));
    record(dot.id, kTapped);
}

bool MyCutObject::checkFinished() {
    const int n = walk_.outlinePoints.size();
    // A walk that began on the last dot arrives past it, so anything at or beyond the end goes round again.
    if (walk_.idx < n - 1 && walk_.idx > 1 - n) return false;
    record(numDots() - 1, kPassed);
    walk_.idx = 1;
    walk_.count = 0;
    return true;
}

void MyCutObject::piecesCut() {
    const int dots = numDots();
    // With 5 dots, a count of 3 going forwards is dot 2, and a count of 1 going backwards is dot
    // 4. A count of 0 gives -1 or 5, which the range check drops.
    const int dotId = walk_.flag > 0 ? walk_.count - 1 : dots - walk_.count;
    if (dotId >= 0 && dotId < dots) record(dotId, kPassed);
}

void MyCutObject::mark(int dotId, Color color) {
    craft::EdgeGroup* edges = tiedEdge();
    if (!edges || dotId < 0 || dotId >= edges->numMarks()) return;
    if (Shape* circle = edges->mark(dotId).tiedRect.get()) circle->fillColor = color;
}

void MyCutObject::record(int dotId, Color color) {
    mark(dotId, color);
    recording_.record(dotId);
}

void MyCutObject::resetAllDot() {
    if (craft::EdgeGroup* edges = tiedEdge()) {
        for (int i = 0; i < edges->numMarks(); ++i) mark(i, kUnrecorded);
    }
}

void MyCutObject::recordComplete() {
    stopTouches();
    complete();
}

}  // namespace tolvo::devtools
