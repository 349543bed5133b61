#pragma once

#include <optional>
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

    /// In the measure of mouse events, which on a dense screen is coarser than the pixels. Both are the window's real
    /// size as it was last read, which may not be the one SDL was told: a window manager may refuse full screen, grant
    /// it late, or size the window itself.
    Size size() const { return size_; }
    Size pixelSize() const { return pixelSize_; }
    /// Reads the window's size again, from what the display has drawn into: now and then, and whenever the window
    /// says that something about it changed. It asks the display, not SDL, which on X is a round trip to the server.
    void updateSize();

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

    /// What GLX offers to ask the display the drawable's size and to show a part of the back buffer without a swap.
    struct Glx {
        /// Shows a rectangle of the back buffer, counted from its bottom left corner.
        using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
        using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

        void* display = nullptr;
        unsigned long drawable = 0;
        QueryDrawable queryDrawable = nullptr;
        /// Only where the driver has it.
        CopySubBuffer copy = nullptr;
    };

    /// Where SDL draws through EGL: the surface to ask its size of.
    struct Egl {
        void* display = nullptr;
        void* surface = nullptr;
    };

private:
    bool open(Size size, bool isOffScreen, bool isFullScreen);
    void close();
    /// The size of the surface that is drawn into, as the display has it; nothing where it cannot be asked.
    std::optional<Size> drawableSize() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool keepsPixels_ = false;
    Egl egl_;
    /// Without `copy`, pictures are shown by swapping.
    Glx glx_;
    Size size_;
    Size pixelSize_;
    /// The size of the back buffer while pictures are shown in parts.
    Size shownSize_;
};

}  // namespace tolvo
