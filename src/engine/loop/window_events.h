#pragma once

namespace tolvo {

/// Hands the window's waiting events to the engine: fingers, the mouse, keys, focus, minimise and restore.
/// False once the user has closed the window.
bool pumpWindowEvents();

}  // namespace tolvo
