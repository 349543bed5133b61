#pragma once

namespace tolvo {

/// Runs the engine in its window, in real time, until the window is closed.
void runMainLoop();

/// Tells the user why the game cannot start: one line on the console, and a message box where there can be one.
void reportFatalError(const char* message);

}  // namespace tolvo
