#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/occlusion.h"
#include "engine/render/programs.h"
#include "engine/render/texture_store.h"

namespace tolvo {

class DisplayObject;

/// One drawing of a tree.
struct Pass {
    /// Drawn where its ancestors put it, but with nothing else of theirs.
    const DisplayObject& root;
    /// The part of its outermost space that fills the viewport.
    Bounds area;
    /// Without one, the pass draws over what is there.
    std::optional<Color> background;
    /// A picture not yet unpacked at the size it is drawn may show for a frame at another size it has on the card.
    /// What is drawn into a texture is kept, and always waits for it.
    bool mayStandIn = false;
};

/// Draws display trees with OpenGL. It needs a current context, and leaves freeing its objects to that context.
class Renderer {
public:
    Renderer();

    TextureStore& textures() { return textures_; }

    /// Draws the window's picture, with `viewport` in its pixels and the rest of them black, if it is not the one drawn
    /// last, or if `always`. Gives whether it differs from that one.
    bool drawToWindow(Size window, const Bounds& viewport, const Pass& pass, bool always = false);
    /// Of the window's last picture.
    int windowDrawCalls() const { return static_cast<int>(window_.list.calls.size()); }
    /// Where the window's last picture was drawn, in its pixels: the whole window, or the parts that changed.
    const std::vector<Bounds>& windowDrawnParts() const { return window_.drawnParts; }
    /// Has the next picture drawn whatever it shows, as the window lost this one.
    void forgetWindow() { window_.isKept = false; }
    /// Whether the window keeps its pixels when shown, so that a picture can be drawn over the one before it.
    /// Otherwise a picture that changes only in places is drawn in a copy of the window, and the copy shown.
    void setWindowKeepsPixels(bool keeps) { windowKeepsPixels_ = keeps; }
    void drawInto(const TextureView& target, const Pass& pass);

    /// The engine's half of a pass: all that comes before the driver's work. A pass into a texture cuts the pictures
    /// of textures that are drawn into to their ink.
    const DrawList& record(const Pass& pass, const Bounds& viewport, bool isIntoTexture = false);

    /// Waits until the driver has drawn all that it was given.
    void finish();
    /// Hands the driver all that it was given, without waiting for it to be drawn.
    void flush();

    Bitmap readWindow(Size window);
    /// Premultiplied.
    Bitmap read(const TextureView& target);

private:
    /// What a pass draws on. A window's rows count from the bottom, a texture's from the top.
    struct Surface {
        Size size;
        bool isWindow = false;

        void scissor(const Bounds& pixels) const;
        Float4 projection() const;
    };

    /// What the window's picture was drawn from, and a copy of its pixels, in which a picture that changes only in
    /// places is drawn only there.
    struct WindowPicture {
        DrawList list;
        Size size;
        Color background;
        bool isKept = false;
        unsigned copy = 0;
        unsigned copyFramebuffer = 0;
        Size copySize;
        /// The copy holds the picture shown.
        bool isCopied = false;
        std::vector<Bounds> drawnParts;
        /// The game's clock when it was drawn, in seconds.
        double seconds = 0;
    };

    /// Where the list draws other than the window's picture: none where it draws just that.
    std::vector<Bounds> changedParts(Size window, Color background, const Bounds& viewport);
    /// Where, across its texture, a call of the list may give other pixels than the same one did in the window's
    /// picture.
    Bounds redrawnPart(const DrawCall& call, double seconds);
    /// Where, across its texture, a call of the list shows anything but transparency.
    Bounds inkedPart(const DrawCall& call) const;
    /// The same for a call of the window's picture.
    Bounds inkedBeforePart(const DrawCall& call) const;
    static void clearParts(const Surface& surface, Color background, const std::vector<Bounds>& parts);
    /// Draws the list in the copy, whole or only within `parts`, and shows the copy in the window.
    void drawIntoCopy(Size window, const Bounds& viewport, Color background, const std::vector<Bounds>& parts);
    void clearWindow(const Surface& surface, const Bounds& viewport, Color background) const;

    /// A vertex array and its buffer.
    struct Layout {
        unsigned array = 0;
        unsigned buffer = 0;
    };

    Layout newLayout(bool hasEffect) const;
    void bind(const TextureView& target) const;
    /// Draws the list, cut down to `parts` if there are any.
    void submit(const Surface& surface, const std::vector<Bounds>& parts = {});
    void setMasks(const Program& program, const Material& material) const;

    TextureStore textures_;
    Programs programs_;
    DrawList list_;
    /// What of `list_` is not hidden.
    Visibility visible_;
    WindowPicture window_;
    bool windowKeepsPixels_ = false;
    unsigned framebuffer_ = 0;
    unsigned indexBuffer_ = 0;
    Layout plain_;
    Layout withEffect_;
};

}  // namespace tolvo
