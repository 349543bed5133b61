#pragma once

#include <string_view>
#include <vector>

#include "track/build/build_manager.h"

/// What the monkey sees of the game. Nothing here changes it.
namespace tolvo::monkey {

bool isOn(std::string_view screenName);
/// The splash, the loading overlay, an effect or a button's bounce keeps touches from the screen.
bool isCovered();
/// The popups that are up, back to front.
std::vector<DisplayObject*> popups();
/// Null on any other screen.
const track::BuildManager* openLevel();

/// What answers to a finger, in the topmost popup or else on the screen: buttons, cards, pieces, the car.
std::vector<DisplayObject*> targets();

}  // namespace tolvo::monkey
