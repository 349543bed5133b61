#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/service.h"
#include "engine/display/effect.h"
#include "engine/files/file_path.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

class Library;
class Renderer;
class Window;

struct GraphicsOptions {
    /// Draws off screen, and does not start OpenGL until something has to be drawn.
    bool headless = false;
    /// A real window is made smaller where the desktop is.
    Size windowSize{1366, 1024};
    /// A real window covers its display at first; `toggleFullScreen` makes it a window of `windowSize` and back.
    bool fullScreen = false;
    /// What the window shows, in canvas units, with bars where their shapes differ.
    Bounds visibleArea{-798, 0, 2846, 2732};
    /// The pixels to a unit of a capture.
    double pixelRatio = 1;
    /// The window's icon, if there is such a file.
    FilePath icon{"assets/Icon.png"};
};

/// The window and all that draws into it. Made after the files and the clock, and before the stage.
class Graphics : public Service<Graphics> {
public:
    /// Throws one plain Error when there is no display or no OpenGL ES 3.0.
    explicit Graphics(GraphicsOptions options);
    ~Graphics();

    const GraphicsOptions& options() const { return options_; }
    /// What the window shows, and the pixels to a unit of a capture. Throws once anything has been drawn, as what
    /// was drawn and what the touches were mapped by would no longer agree.
    void setScreen(const Bounds& visibleArea, double pixelRatio);

    /// Once a step: gives back the memory of textures that have lost their last user.
    void update();
    /// Draws the stage and shows it, unless the window shows that picture already. In a real window that waits for
    /// the monitor, where the driver can.
    void drawFrame();
    /// Has the next frame drawn and shown, whatever changed: the window has lost its picture.
    void redrawWindow();
    /// Between covering the display and a window. The screen keeps its shape, with bars where they differ.
    void toggleFullScreen();
    /// Reads the window's real size again from what the display draws into, which the picture and the touches follow.
    /// Frames do every quarter of a second, and a screenshot always, as the window's events may say nothing of a size
    /// that SDL believes it already has: call it too when the window says that something about it changed, so that
    /// the touches that follow find it.
    void readWindowSize();
    /// So a size that the window's events did not report is found within a quarter of a second.
    static constexpr int kFramesBetweenSizeReads = 15;

    /// The window's real size as it was last read, in the measure of its mouse events, whatever SDL asked for or
    /// notes.
    Size windowSize() const;
    Vec2 windowToCanvas(Vec2 inWindow) const;
    /// The pixels that one canvas unit takes in the window.
    double windowScale() const;

    /// Draws the stage and gives the window's pixels.
    Bitmap screenshot();
    /// The same as a PNG, at a path of this machine.
    Status saveScreenshot(const std::string& path);

    /// Of the frame drawn last.
    int drawCalls() const;
    /// The pictures made and shown in the window so far.
    int picturesShown() const { return picturesShown_; }
    /// What the living textures take on the graphics card. A texture gets there when it is first drawn.
    std::size_t textureBytes() const;

    /// Offers an effect under its full name. It is compiled at first use; a name already taken keeps its effect.
    void defineEffect(EffectDefinition definition);
    bool hasEffect(std::string_view fullName) const;

    /// For the engine's own use: what is loaded and defined, and the renderer, started if need be.
    Library& library() { return *library_; }
    Renderer& renderer();

private:
    Size pixelSize() const;
    /// Gives whether the picture differs from the one drawn last. A screenshot draws it even if it does not.
    bool drawStage(bool isScreenshot);

    GraphicsOptions options_;
    std::unique_ptr<Library> library_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    int picturesShown_ = 0;
    /// The window's hidden buffer holds a picture that it does not show yet.
    bool isPresentDue_ = false;
    bool hasDrawn_ = false;
    int framesSinceSizeRead_ = 0;
};

inline Graphics& graphics() {
    return Graphics::get();
}

}  // namespace tolvo
