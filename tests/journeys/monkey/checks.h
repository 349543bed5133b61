#pragma once

/// What must hold whatever the monkey did. Each throws when it does not.
namespace tolvo::monkey {

/// No popup ever lies on another.
void checkPopups();
/// With every finger lifted, the game comes to rest: no cover stays, no finger is booked, nothing is pressed or held.
void checkAtRest();
/// Closes popups and presses "back" with one finger until the home screen is bare.
void walkHome();
/// Every listed car has its document and its picture.
void checkSavedCars();

}  // namespace tolvo::monkey
