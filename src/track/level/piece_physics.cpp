/*
 * Switches a track piece between its build look and its time as a physics body. The state to go
 * back to is attached to the piece itself, so enterRun and leaveRun work as a pair.
 */
#include "track/level/piece_physics.h"

#include "engine/physics/body.h"
#include "track/level/piece_makers.h"
#include "track/level/piece_names.h"

namespace tolvo::track {
namespace {

struct PrevTransform : Owner {
    explicit PrevTransform(const DisplayObject& piece)
        : position(piece.position()), scale(piece.scales()), rotation(piece.rotation()) {}

    Vec2 position;
    Vec2 scale;
    double rotation;
};

void showPlainly(DisplayObject& piece) {
    piece.isVisible = true;
    piece.setAlpha(1);
    spriteOf(piece).fillColor = kWhite;
}

}  // namespace

level_doc::LDSprite& spriteOf(DisplayObject& piece) {
    if (const auto* wrapper = dynamic_cast<TouchFriendlyPiece*>(&piece)) return wrapper->tiedBlock();
    return dynamic_cast<level_doc::LDSprite&>(piece);
}

void enterRun(DisplayObject& piece) {
    spriteOf(piece).createPhysicObjectForSprite(piece);
    spriteOf(piece).scale(1 / iconScaleOf(piece.name));
    showPlainly(piece);
    piece.stopReceiveTouchEvent = true;
    piece.attach<PrevTransform>(piece);
}

void leaveRun(DisplayObject& piece) {
    auto* before = piece.attached<PrevTransform>();
    if (!before) return;
    removeBody(piece);
    piece.setPosition(before->position);
    piece.setScale(before->scale);
    piece.setRotation(before->rotation);
    // `before` points into the attachment, so this waits until its three values are read.
    piece.detach(*before);
    // The snapshot holds the outer piece's scale only, so a wrapped sprite is resized by itself: 1
    // / 1.5 on entering, times 1.5 here.
    spriteOf(piece).scale(iconScaleOf(piece.name));
    showPlainly(piece);
    piece.stopReceiveTouchEvent = false;
}

}  // namespace tolvo::track
