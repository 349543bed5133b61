/*
 * Casts a shadow by drawing its source into a texture, or taking a texture as given, and showing
 * that texture through two offset, blurred copies. The factories turn their arguments into a
 * source and a size, and the constructor renders them. While auto-update runs, enterFrame runs a
 * queued procedure and then places the copies again. A rePaint replaces both copies with newly
 * blurred ones, so references to the old copies and effects set on them do not outlast it.
 */
#include "painting/shadow.h"

#include <cmath>

#include "engine/display/display.h"
#include "engine/time/clock.h"
#include "foundation/effects/shader.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"

namespace tolvo::painting {
namespace {

// Divided by the world scale where it is set, so a shadow shown at scale 2 gets 4.
constexpr double kOutlineWidth = 8;

/// The part of a picture that shows when it is stretched by `scale` about its centre.
Bounds stretchedRegion(Vec2 scale) {
    // In fractions of the picture: a scale of 2 gives 0.25 to 0.75, its middle half, and a scale
    // of 1 gives 0 to 1. Neither scale may be 0.
    const Vec2 half{0.5 / scale.x, 0.5 / scale.y};
    return {0.5 - half.x, 0.5 - half.y, 0.5 + half.x, 0.5 + half.y};
}

void blur(DisplayObject& copy) {
    copy.setEffect(shader::filter("fast_blur"));
}

}  // namespace

Shadow::Shadow(ShadowSource source, Size size) : initSize(size), initFill(std::move(source)) {
    // Read before render takes the object; rePaint multiplies this scale, not the object's current
    // one.
    if (const auto* object = std::get_if<Handle<DisplayObject>>(&initFill)) objectScale_ = (*object)->scales();
    render(initFill, size);
}

Shadow& Shadow::createByImage(Group& parent, const FilePath& file) {
    const auto size = Image().getImageInfo(file.name);
    require(size.has_value(), "A shadow of an image needs a listed picture, not {}", file.name);
    return createByImageRect(parent, file, *size);
}

Shadow& Shadow::createByImageRect(Group& parent, const FilePath& file, Size size) {
    return parent.add<Shadow>(ShadowImage{file}, size);
}

Shadow& Shadow::createByMaterial(Group& parent, const ShadowMaterial& material) {
    // A unit 50 wide on a material 200 wide gives 0.25, which makes the region four picture widths
    // across.
    const Vec2 fillScale{material.unit.width / material.size.width, material.unit.height / material.size.height};
    return parent.add<Shadow>(ShadowImage{material.texture, fillScale}, material.size);
}

Shadow& Shadow::createByTexture(Group& parent, const Texture& texture) {
    return parent.add<Shadow>(ShadowImage{texture.file()}, texture.size());
}

Shadow& Shadow::createByTextureDirectly(Group& parent, std::shared_ptr<CanvasTexture> texture) {
    // Read first, because the pointer is moved away in the call below.
    const Size size = texture->size();
    return parent.add<Shadow>(std::move(texture), size);
}

Shadow& Shadow::createByObject(Group& parent, DisplayObject& object) {
    const Size size = object.contentBounds().size();
    return parent.add<Shadow>(Handle<DisplayObject>(object), size);
}

void Shadow::render(const ShadowSource& source, Size size) {
    if (const auto* given = std::get_if<std::shared_ptr<CanvasTexture>>(&source)) {
        texture_ = *given;
    } else {
        DisplayObject* picture = nullptr;
        if (const auto* object = std::get_if<Handle<DisplayObject>>(&source)) {
            picture = object->get();
        } else {
            const auto& image = std::get<ShadowImage>(source);
            Rect& rect = display::newRect(stage(), {}, size);
            rect.setFill(image.file);
            rect.fill.region = stretchedRegion(image.fillScale);
            picture = &rect;
        }
        require(picture != nullptr, "A shadow of an object needs the object");
        const Bounds box = picture->boundsIn(picture->transform());
        // The margin counts on both sides: a box of 100 by 60 gets a texture of 132 by 92. The box
        // is measured with the picture's transform, so a scaled object gets a texture of its
        // scaled size.
        texture_ = display::newCanvasTexture(Size{box.width() + 2 * kMargin, box.height() + 2 * kMargin});
        // Centred in the texture.
        picture->setPosition(picture->position() - box.center());
        texture_->draw(*picture);
        texture_->invalidateCanvas();
    }
    topLeft_ = &display::newImageRect(*this, texture_, texture_->size());
    topLeft_->setPosition(kTopLeftOffset);
    bottomRight_ = &display::newImageRect(*this, texture_, texture_->size());
    bottomRight_->setPosition(kBottomRightOffset);
    blur(*topLeft_);
    blur(*bottomRight_);
    isStatic_ = false;
    procedures.clear();
}

void Shadow::enterFrame() {
    if (isPurged()) {
        stopAutoUpdate();
        return;
    }
    if (!procedures.empty()) {
        // Moved out and popped before it runs, because a procedure may call rePaint, which clears
        // the queue.
        const std::function<void()> procedure = std::move(procedures.front());
        procedures.pop_front();
        procedure();
    }
    // Worked out after the procedure, so that copies it has replaced are placed in the same frame.
    // Going through screen coordinates keeps the offsets constant: in an unrotated shadow at scale
    // 2, an offset of 5 becomes 2.5 locally.
    const Vec2 origin = localToContent();
    if (topLeft_) topLeft_->setPosition(contentToLocal(origin + kTopLeftOffset));
    if (bottomRight_) bottomRight_->setPosition(contentToLocal(origin + kBottomRightOffset));
}

void Shadow::startAutoUpdate() {
    if (isStartedAutoUpdate()) return;
    updates_ = gameClock().enterFrame.listen(*this, [this] { enterFrame(); });
}

void Shadow::rePaint(std::optional<ShadowSource> source) {
    if (isPurged()) return;
    // A mirrored shadow is drawn at the size it shows; one that shows at nothing keeps its drawing.
    const Vec2 worldScale = getWorldScale(*this);
    const Vec2 scale{std::abs(worldScale.x), std::abs(worldScale.y)};
    // Written as a negated test so that a NaN scale is turned away too.
    if (!(scale.x > 0 && scale.y > 0 && std::isfinite(scale.x) && std::isfinite(scale.y))) return;
    const ShadowSource& drawn = source ? *source : initFill;
    // An object that casts the shadow lies in the present texture: it moves to the new one before that one goes.
    const std::shared_ptr<CanvasTexture> present = std::move(texture_);
    for (DisplayObject* child : children()) child->removeSelf();
    const bool isOwnTexture = !std::holds_alternative<std::shared_ptr<CanvasTexture>>(drawn);
    if (const auto* object = std::get_if<Handle<DisplayObject>>(&drawn); object && *object) {
        (*object)->setScale(Vec2{objectScale_.x * scale.x, objectScale_.y * scale.y});
    }
    render(drawn, Size{initSize.width * scale.x, initSize.height * scale.y});
    // A texture of the caller's is drawn at its own resolution, whatever the scale.
    if (isOwnTexture) {
        // Undoes the enlargement within the shadow: at scale 2, a picture of 100 is drawn at 200
        // and its copies are halved, so one texture unit covers one screen unit.
        for (Picture* copy : {topLeft_.get(), bottomRight_.get()}) copy->setScale(Vec2{1 / scale.x, 1 / scale.y});
    }
    isStatic_ = false;
    procedures.clear();
    debugLine("RePaint!!!");
}

void Shadow::clearSelf() {
    stopAutoUpdate();
    texture_.reset();
    removeSelf();
}

void Shadow::changeEffect(std::string_view name) {
    if (name != "outline") {
        blur(*topLeft_);
        blur(*bottomRight_);
        return;
    }
    const Vec2 worldScale = getWorldScale(*this);
    topLeft_->setEffect(shader::filter("outline")).set("outlineWidth", kOutlineWidth / worldScale.x);
    bottomRight_->setEffect(shader::filter("outline")).set("outlineWidth", kOutlineWidth / worldScale.y);
}

void Shadow::expand(double value, double grey) {
    // Both axes use the horizontal scale: 6 at a scale of 1.5 gives a step of 4.
    const double step = value / getWorldScale(*this).x;
    for (Picture* copy : {topLeft_.get(), bottomRight_.get()}) {
        if (Effect* effect = copy->effect()) {
            effect->set("widthOffset", step).set("heightOffset", step).set("grey", grey);
        }
    }
}

}  // namespace tolvo::painting
