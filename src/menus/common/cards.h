#pragma once

#include <string>

#include "ui/buttons/button_view.h"
#include "ui/views/pager_slide_view.h"

// The menus show their choices as cards on the pages of a grid.
namespace tolvo::menus {

/// A grid over the whole screen that sounds as a page is turned.
ui::PagerSlideView& newMenuGrid(Group& parent, int rows, int columns, const ui::GridInsets& insets, int count);

/// A card in such a grid: a swipe across it turns the page and presses nothing. Without a handler it is switched off.
/// What the card shows is added to it, about its origin.
ui::ButtonView& newCard(Group& parent, const std::string& base, ui::ButtonHandler onEvent = {}, Color tint = kWhite);

/// The picture of the card that shows a car, and its size.
std::string carCardBase();
Size carCardSize();
/// Two rows of such cards, as many across as suit the screen, with blank ones after the last.
ui::PagerSlideView& newCarGrid(Group& parent, int count);
/// Shrinks a picture, if need be, to leave a margin on such a card.
void fitToCarCard(DisplayObject& picture);

/// The button that replays how a car was built, in the top-left corner of a card of that size.
ui::ButtonView& newFilmButton(Group& card, Size cardSize, Callback replay);

/// A red note on a card, for developer mode alone.
void addDeveloperNote(Group& card, const std::string& note, Vec2 position, double alpha);

}  // namespace tolvo::menus
