#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/shape.h"

namespace tolvo {

enum class BrushMode { Draw, Erase };
enum class BrushPreview { Line, Dot };

/// The images that a brush stamps with, one drawn by chance for each mesh. None means the soft circle.
using BrushFills = std::vector<std::string>;

/// All that one brush hands on to another.
struct BrushSettings {
    std::string name = "default";
    double defaultSize = 0;  ///< What `setSizeScale` scales.
    Color color = kBlack;
    double size = 0;  ///< A stamp's diameter, in units.
    double minimalSize = 1;
    BrushPreview previewType = BrushPreview::Line;
    bool randomDirection = false;
    bool trackDirection = false;  ///< Stamps turn along the line; goes before `randomDirection`.
    bool alphaChange = false;     ///< Whether a mesh takes `alphaValue`.
    double alphaValue = 1;
    double totalAlpha = 1;  ///< Of a whole stroke.
    double hardness = 1;    ///< Below 1 the soft circle's edge widens.
    double roundness = 1;
    double angle = 0;
    double spacing = 0.01;  ///< Between stamps, as a share of `size`.
    bool smoothing = true;
    BrushFills fillPaint;
    BrushMode mode = BrushMode::Draw;
};

/// Settings to put on a brush. An optional one that is left out keeps the brush's value.
struct BrushPreset {
    std::optional<std::string> name;
    std::optional<Color> color;
    std::optional<double> size;
    double minimalSize = 1;
    BrushPreview previewType = BrushPreview::Line;
    std::optional<bool> randomDirection;
    std::optional<bool> trackDirection;
    std::optional<bool> alphaChange;
    std::optional<double> alphaValue;
    std::optional<double> totalAlpha;
    std::optional<double> hardness;
    std::optional<double> roundness;
    std::optional<double> angle;
    std::optional<double> spacing;
    std::optional<bool> smoothing;
    std::optional<BrushFills> fillPaint;
    std::optional<BrushMode> mode;
};

/// The brush model: it dresses stamps, and meshes of stamps, with its settings.
class BaseBrush : public BrushSettings {
public:
    BaseBrush();

    /// The image for the lines that join a stroke's stamps.
    std::string defaultFill = "assets/images/brushes/color.png";

    void setColor(std::string_view hex);  ///< "#rrggbbaa".
    void setSize(double diameter);
    void setSizeScale(double scale);
    /// An eraser counts as larger than it stamps.
    double getSize() const;
    /// The least distance between two stamps of a stroke, in units: `size` × `spacing`.
    double getDistance() const { return size * spacing; }
    /// The finest distance that a canvas takes, in units: at most a hundredth of a pixel on any screen, and what
    /// the default spacing gives at the least size. It bounds a stroke's work to 100 stamps a unit of its length;
    /// a finer brush, or one without a distance, is refused where a canvas takes it.
    static constexpr double kLeastDistance = 0.01;

    void setMode(BrushMode newMode) { mode = newMode; }
    bool isEraserMode() const { return mode == BrushMode::Erase; }
    BlendMode blendMode() const { return isEraserMode() ? kBlendErase : kBlendNormal; }

    /// The size that results becomes the default size.
    void loadPreset(const BrushPreset& preset);
    void exportSetting(BrushSettings& other) const { other = *this; }
    BaseBrush clone() const;

    /// One soft round stamp.
    Shape& createDisplayObject(Group& parent, Vec2 center) const;
    void apply(Shape& mesh) const;

private:
    double crispSoftness() const;
};

/// The preset of contours and dotted lines.
BrushPreset brushContour();

}  // namespace tolvo
