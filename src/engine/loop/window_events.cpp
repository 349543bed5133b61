#include "engine/loop/window_events.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <SDL.h>

#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/render/graphics.h"

namespace tolvo {
namespace {

constexpr PointerId kMouse = -1;

/// SDL's note of the window's size, which it may have been told rather than granted: SDL gives a finger's place as a
/// share of it, and that share is the place in the real window, `graphics().windowSize()`.
Vec2 sdlWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void onMouse(Uint32 mouse, TouchPhase phase, int x, int y) {
    // SDL mirrors the first finger as a mouse.
    if (mouse == SDL_TOUCH_MOUSEID) return;
    touches().queue(kMouse, phase, graphics().windowToCanvas({static_cast<double>(x), static_cast<double>(y)}));
}

void onMouseButton(const SDL_MouseButtonEvent& event, TouchPhase phase) {
    if (event.button == SDL_BUTTON_LEFT) onMouse(event.which, phase, event.x, event.y);
}

void onFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad's fingers move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT || event.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 window = sdlWindowSize();
    touches().queue(event.fingerId, phase, graphics().windowToCanvas({event.x * window.x, event.y * window.y}));
}

void onKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    if (event.keysym.sym == SDLK_F11 && event.state == SDL_PRESSED) graphics().toggleFullScreen();
    std::string name = event.keysym.sym == SDLK_AC_BACK ? "back" : SDL_GetKeyName(event.keysym.sym);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    device().key.emit({name, event.state == SDL_PRESSED});
}

void onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: engine().suspend(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            engine().resume();
            graphics().redrawWindow();
            break;
        // Uncovered, and not kept by a compositor: the picture is drawn again, though nothing in it changed.
        case SDL_WINDOWEVENT_EXPOSED: graphics().redrawWindow(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: touches().cancelAll(); break;
        default: break;
    }
}

}  // namespace

bool pumpWindowEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                graphics().readWindowSize();
                onWindow(event.window);
                break;
            case SDL_MOUSEBUTTONDOWN: onMouseButton(event.button, TouchPhase::Began); break;
            case SDL_MOUSEBUTTONUP: onMouseButton(event.button, TouchPhase::Ended); break;
            case SDL_MOUSEMOTION: onMouse(event.motion.which, TouchPhase::Moved, event.motion.x, event.motion.y); break;
            case SDL_FINGERDOWN: onFinger(event.tfinger, TouchPhase::Began); break;
            case SDL_FINGERMOTION: onFinger(event.tfinger, TouchPhase::Moved); break;
            case SDL_FINGERUP: onFinger(event.tfinger, TouchPhase::Ended); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: onKey(event.key); break;
            default: break;
        }
    }
    return true;
}

}  // namespace tolvo
