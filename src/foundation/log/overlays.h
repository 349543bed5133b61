#pragma once

#include <string>

#include "engine/display/text.h"

// Developer aids that lie over the game. Each stays for the run, and showing one again does nothing more.
namespace tolvo {

/// "system:<resident kilobytes>KB texture:<megabytes>MB".
std::string getMemoryUsage();
/// The objects in the tree that are not groups.
int getDisplayObjectsNum(DisplayObject& root);

/// Memory, objects and frames a second, refreshed once a second.
void showMemoryUsageOnScreenTop();
/// The number of fingers in the touch books.
void showTouches();
/// Shows the text in place of the last one, while `Log` is in debug mode.
void debugOnScreen(const std::string& text);
/// A red frame around the bounds, which goes after two seconds.
Rect& rangeDisplay(const Bounds& bounds);

}  // namespace tolvo
