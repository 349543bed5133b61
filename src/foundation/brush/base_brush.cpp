/*
 * Holds a brush's settings and puts them onto shapes. Presets fill in the settings and the size
 * setters adjust the diameter. `createDisplayObject` and `apply` then read them, the first to make
 * a new circle and the second to dress a shape that it is given.
 */
#include "foundation/brush/base_brush.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/effects/shader.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"

namespace tolvo {
namespace {

constexpr double kInitialSize = 30;
constexpr double kEraserGrowth = 1.3;

/// Even a hard stamp fades over this many units, so that its edge is smooth.
constexpr double kCrispEdge = 3;

template <typename T>
void take(T& setting, const std::optional<T>& preset) {
    if (preset) setting = *preset;
}

}  // namespace

BaseBrush::BaseBrush() {
    size = defaultSize = ppi(kInitialSize);
}

void BaseBrush::setColor(std::string_view hex) {
    color = hexColor(hex);
}

void BaseBrush::setSize(double diameter) {
    size = std::max(minimalSize, diameter);
}

void BaseBrush::setSizeScale(double scale) {
    // Scales the default and not the present size, so repeated calls do not add up. With a default
    // of 60, calling it twice with 0.5 gives 30 both times, unless the minimum is larger.
    setSize(defaultSize * scale);
    debugLine(fmt::format("Brush size: {}", size));
}

double BaseBrush::getSize() const {
    return isEraserMode() ? size * kEraserGrowth : size;
}

void BaseBrush::loadPreset(const BrushPreset& preset) {
    take(name, preset.name);
    take(color, preset.color);
    take(size, preset.size);
    take(randomDirection, preset.randomDirection);
    take(trackDirection, preset.trackDirection);
    take(alphaChange, preset.alphaChange);
    take(alphaValue, preset.alphaValue);
    take(totalAlpha, preset.totalAlpha);
    take(hardness, preset.hardness);
    take(roundness, preset.roundness);
    take(angle, preset.angle);
    take(spacing, preset.spacing);
    take(smoothing, preset.smoothing);
    take(fillPaint, preset.fillPaint);
    take(mode, preset.mode);
    // The preset's size becomes the base for `setSizeScale`. If the preset has none, the present
    // size does, scaled or not.
    defaultSize = size;
    // Unlike the settings above, this and the preview type are replaced by every preset.
    minimalSize = preset.minimalSize;
    previewType = preset.previewType;
}

BaseBrush BaseBrush::clone() const {
    BaseBrush copy;
    exportSetting(copy);
    return copy;
}

Shape& BaseBrush::createDisplayObject(Group& parent, Vec2 center) const {
    Shape& stamp = shader::newCircle(parent, center, size / 2, crispSoftness());
    stamp.fillColor = isEraserMode() ? kWhite : color;
    stamp.blendMode = blendMode();
    return stamp;
}

void BaseBrush::apply(Shape& mesh) const {
    if (fillPaint.empty()) {
        // A hardness of 0.4 gives a softness of 0.6. At 1 the difference would be 0 and leave no
        // fade, so the crisp softness takes over.
        mesh.setEffect(shader::filter("circle")).set("softness", hardness < 1 ? 1 - hardness : crispSoftness());
    } else {
        // Each call draws one of the pictures at random, so stamps in a row can differ.
        mesh.setFill({fillPaint[rng().integer(0, static_cast<int>(fillPaint.size()) - 1)]});
    }
    mesh.fillColor = color;
    mesh.blendMode = blendMode();
}

double BaseBrush::crispSoftness() const {
    // The fade as a share of the size, which grows as the brush shrinks: 0.05 at 60, and 0.1 at
    // 30.
    return kCrispEdge / size;
}

BrushPreset brushContour() {
    return {.name = "default",
            .size = 60,
            .randomDirection = false,
            .trackDirection = false,
            .alphaChange = false,
            .alphaValue = 1,
            .hardness = 1,
            .roundness = 1,
            .angle = 0,
            .spacing = 0.08,
            .fillPaint = BrushFills{"assets/images/brushes/brushEraser.png"}};
}

}  // namespace tolvo
