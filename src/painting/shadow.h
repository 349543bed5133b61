#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/core/event.h"
#include "engine/display/canvas_texture.h"
#include "engine/display/picture.h"

namespace tolvo::painting {

/// A picture file to cast a shadow of, its picture stretched by `fillScale` within the shadow's size.
struct ShadowImage {
    FilePath file;
    Vec2 fillScale{1, 1};
};

/// What casts a shadow: a picture file; a canvas texture, used as it is; or an object, which the shadow takes
/// into its own texture.
using ShadowSource = std::variant<ShadowImage, std::shared_ptr<CanvasTexture>, Handle<DisplayObject>>;

/// A material's picture and sizes: the part of the picture that one unit of the material shows.
struct ShadowMaterial {
    FilePath texture;
    Size size;
    Size unit;
};

/// A soft shadow of a picture: its silhouette, drawn into a texture with a margin, shown twice, blurred, a little
/// up and left and a little down and right. The owner places the shadow; it can follow its place on screen every
/// frame, be drawn again at the resolution at which it shows, and blink as an outline instead.
class Shadow : public Group {
public:
    Shadow(ShadowSource source, Size size);

    /// A picture of the image-size table at its listed size. Throws for one that is not listed.
    static Shadow& createByImage(Group& parent, const FilePath& file);
    static Shadow& createByImageRect(Group& parent, const FilePath& file, Size size);
    static Shadow& createByMaterial(Group& parent, const ShadowMaterial& material);
    /// The picture of a texture's file, drawn into a texture of the shadow's own.
    static Shadow& createByTexture(Group& parent, const Texture& texture);
    /// The texture itself, shared with the caller.
    static Shadow& createByTextureDirectly(Group& parent, std::shared_ptr<CanvasTexture> texture);
    /// Takes the object into the shadow's texture.
    static Shadow& createByObject(Group& parent, DisplayObject& object);

    /// Around the picture on each side, in the texture, so that the blur has room.
    static constexpr double kMargin = 16;
    static constexpr Vec2 kTopLeftOffset{-2, -2};
    static constexpr Vec2 kBottomRightOffset{5, 5};

    const Size initSize;
    const ShadowSource initFill;
    /// Run one a frame, oldest first, while the shadow updates itself.
    std::deque<std::function<void()>> procedures;

    CanvasTexture* texture() const { return texture_.get(); }
    Picture& topLeft() const { return *topLeft_; }
    Picture& bottomRight() const { return *bottomRight_; }
    bool isStatic() const { return isStatic_; }
    bool isStartedAutoUpdate() const { return updates_.isConnected(); }

    /// Draws the shadow of `source` at `size`.
    void render(const ShadowSource& source, Size size);
    /// Keeps the copies 2 and 5 screen units from the shadow's origin, and runs one procedure.
    void enterFrame();
    void startAutoUpdate();
    void toStatic() { isStatic_ = true; }
    /// Taken off the display.
    bool isPurged() const { return parent() == nullptr; }
    /// Draws the shadow again at the resolution at which it shows. Nothing happens to one without a parent, or
    /// one that shows at a scale of nothing.
    void rePaint(std::optional<ShadowSource> source = {});
    /// Stops the updates, lets go of the texture and removes the shadow.
    void clearSelf();
    /// "outline" makes the silhouette blink; any other name blurs it again.
    void changeEffect(std::string_view name);
    /// Blurs by `value` screen units, at `grey` of full shade.
    void expand(double value, double grey);

private:
    void stopAutoUpdate() { updates_.disconnect(); }

    std::shared_ptr<CanvasTexture> texture_;
    Handle<Picture> topLeft_;
    Handle<Picture> bottomRight_;
    bool isStatic_ = false;
    Connection updates_;
    /// The scale of an object that casts the shadow, as it was given.
    Vec2 objectScale_{1, 1};
};

}  // namespace tolvo::painting
