#pragma once

#include "engine/display/display_object.h"

// A track piece is a sprite, or a TouchFriendlyPiece around one. It has a body only while the car runs.
namespace tolvo::level_doc {
class LDSprite;
}

namespace tolvo::track {

level_doc::LDSprite& spriteOf(DisplayObject& piece);

/// Gives the piece its body, its true size and its colours, and remembers how it stands.
void enterRun(DisplayObject& piece);
/// Undoes `enterRun` and whatever the run did to the piece. Nothing for a piece that was not in it.
void leaveRun(DisplayObject& piece);

}  // namespace tolvo::track
