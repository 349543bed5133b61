#pragma once

#include <vector>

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
    /// Shows what was drawn, in the window's pixels from its top left corner: the `parts` that changed, where the
    /// window can show a part alone, or all of it. False when the window's pixels were lost in showing it, so that
    /// the next picture must be drawn whole.
    bool present(const std::vector<Bounds>& parts);
    /// What is drawn in the window stays there when it is shown, as the platform has said or as only a part of it is
    /// ever shown: the next picture need only be drawn where it differs.
    bool keepsPixels() const { return keepsPixels_; }

    /// What GLX offers to show a part of the back buffer without a swap.
    struct Glx {
        /// Shows a rectangle of the back buffer, counted from its bottom left corner.
        using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
        using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

        void* display = nullptr;
        unsigned long drawable = 0;
        CopySubBuffer copy = nullptr;
        QueryDrawable queryDrawable = nullptr;
    };

private:
    bool open(Size size, bool isOffScreen, bool isFullScreen);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool keepsPixels_ = false;
    /// Without `copy`, pictures are shown by swapping.
    Glx glx_;
    /// The size of the back buffer while pictures are shown in parts.
    Size shownSize_;
};

}  // namespace tolvo
