#pragma once

#include "engine/core/geometry.h"
#include "engine/texture/bitmap.h"

struct SDL_Window;

namespace tolvo {

/// SDL's video side: a window, real or off screen, and its OpenGL ES 3.0 context.
class Window {
public:
    /// Throws one plain Error when it cannot be had.
    Window(Size size, bool isOffScreen, bool isFullScreen = false);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() { close(); }

    /// In the measure of mouse events, which on a dense screen is coarser than the pixels.
    Size size() const;
    Size pixelSize() const;

    void setIcon(Bitmap icon);
    /// Covering the whole display, or a window of its own.
    bool isFullScreen() const;
    void setFullScreen(bool isFullScreen);
    void makeCurrent();
    void present();
    /// The platform has said that what is drawn in the window stays there when it is shown, so that the next
    /// picture need only be drawn where it differs.
    bool keepsPixels() const { return keepsPixels_; }

private:
    bool open(Size size, bool isOffScreen, bool isFullScreen);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool keepsPixels_ = false;
};

}  // namespace tolvo
