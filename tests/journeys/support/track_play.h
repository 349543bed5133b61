#pragma once

#include "tools/simulator/driver.h"
#include "track/build/build_manager.h"

/// Plays the track screen by touches. Places are in the level file's coordinates. Each function throws when what it
/// needs is not on screen.
namespace tolvo::play {

/// For looking only.
track::BuildManager& level();
car::PhysicsCar& trackCar();
Vec2 placeOf(const DisplayObject& object);
Vec2 onScreen(Vec2 place);

/// Copies a course's car among the saved ones, unlisted, and gives its `dataPath`.
std::string plantCourseCar(std::string_view courseKey);
/// The same for a long lorry that is given six wheels in a row.
std::string plantSixWheeler();
/// Goes straight to a level, from 1, and waits for it.
void enterLevel(int number, const std::string& dataPath);
/// Waits until the level's intro is over, and its piece bar or its car has arrived.
void waitForLevel();

/// The level's loose pieces, by where they belong from left to right.
std::vector<Handle<track::BarItem>> barItems();
/// The centre of the piece where the level's author put it.
Vec2 homeOf(const track::BarItem& item);
/// Drags the background until the place is about the screen's centre, as far as the view goes.
void lookAt(Vec2 place);
/// Pulls the piece out of the bar and brings its centre to `place`. The finger stays down, at the point given back.
Vec2 holdPiece(track::BarItem& item, Vec2 place);
/// The same, and lets go. The piece stays selected.
track::BarPiece& placePiece(track::BarItem& item, Vec2 place);

/// A point of the screen at which a finger drives the car: -1 to the left, 1 to the right.
Vec2 pedal(int direction);
/// Taps the car with a second finger.
void hop();
/// Brings the stop button out from behind its hand, presses it and waits for the pause popup.
void pressStop();
/// Waits for a popup to arrive, presses one of its buttons and waits until it has gone.
void choose(std::string_view button);

}  // namespace tolvo::play
