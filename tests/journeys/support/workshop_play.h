#pragma once

#include <string_view>

#include "car/catalogue/piece.h"
#include "tools/simulator/driver.h"
#include "workshop/course/course_build.h"

/// Plays the workshop by touches. A place is the centre of a piece's box on screen. Each function throws when what it
/// needs is not on screen.
namespace tolvo::play {

/// For looking only.
const workshop::Workbench& bench();
const workshop::CourseBuild& coursePage();

/// The tabs of the two palettes, from the bottom up.
enum class Tab { Bricks, Wheels, Lights, Windows, Gear, Letters, Characters, Treats };

/// Waits until pieces can be pulled out of the palette, after touching the hint hand if it is up.
void openPalette();
void chooseTab(Tab tab);
void chooseColor(std::string_view color);
/// The names on the cards of the list in view.
std::vector<std::string> cardNames();

/// Scrolls to the piece's card, and gives its place.
Vec2 cardPlace(std::string_view name);
/// Scrolls to the piece's card and pulls the piece out. The finger stays down, at `place`.
car::Piece& holdNewPiece(std::string_view name, Vec2 place);
/// The same, and lets go. Empty when the drop was refused.
Handle<car::Piece> pullPiece(std::string_view name, Vec2 place);
/// Drags a placed piece by its middle, where nothing may cover it.
void movePiece(const car::Piece& piece, Vec2 place);
/// Drags the scale slider's knob to a position from 0 to 1.
void slideScaleTo(double position);

/// Puts each piece of the open course on its ghost.
void fillInCourse();

struct SmallCar {
    Handle<car::Piece> brick;
    Handle<car::Piece> rearWheel;
    Handle<car::Piece> frontWheel;
};

/// In free building: one long red brick on two wheels, in the middle of the canvas.
SmallCar buildSmallCar();
/// From bricks on to stickers, and back.
void stepOn();
void stepBack();

/// Presses go and confirms it.
void pressGo();
/// Pulls the home button out from behind its handle and presses it.
void pressHome();

}  // namespace tolvo::play
