#pragma once

#include "tests/journeys/monkey/hand.h"

/// Makes up strokes, by the game's own seeded source of chance.
namespace tolvo::monkey {

bool chance(double probability);

/// The middle of something that answers to a finger; anywhere, when nothing does.
Vec2 anyTarget();
Vec2 anyButton();
/// A tap, a long press, a drag or a scribble. Half of them start on a target, and some are cancelled.
Stroke wildStroke();
/// What a child might do who wants to get on: fill in a ghost, add a wheel, press go, drive, try a button.
Stroke purposefulStroke();

}  // namespace tolvo::monkey
