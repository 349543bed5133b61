#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/display/snapshot.h"

namespace tolvo::painting {

/// The simple brush: a soft round stamp of one colour, or an eraser that wipes a little more than it would paint.
/// Its size is the stamp's radius.
class Brush {
public:
    /// A see-through black brush of the default size where none are given. Throws for a size not above 0.
    explicit Brush(std::optional<double> size = {}, std::optional<Color> color = {});

    Color color;
    double defaultSize;
    double size;
    /// Of the size at creation; the stamps work out their own.
    double softness;
    std::string defaultTexture = "assets/images/brushes/color.png";
    std::string defaultFill = "assets/images/brushes/color.png";
    std::string brushFill0 = "assets/images/brushes/brush01.png";
    std::string brushFill1 = "assets/images/brushes/brush02.png";

    /// One stamp at `at` in the parent.
    Shape& createDisplayObject(Group& parent, Vec2 at) const;
    void setColor(std::string_view hex);  ///< "#rrggbbaa".
    /// Throws for a radius that is not above 0, which would leave a stroke without an end.
    void setSize(double radius);
    void setSizeScale(double factor);
    /// The stamp's diameter.
    double getSize() const;
    /// "draw" or "erase"; throws for any other name.
    void setMode(std::string_view name);
    bool isEraserMode() const { return isErasing_; }

private:
    bool isErasing_ = false;
};

/// A snapshot that a finger paints soft circles on. Each move adds one quadratic curve through the midpoints of
/// the touch points, stamped at a number of steps that grows with its length, every stamp an object of its own.
class Canvas : public Group {
public:
    /// Only a canvas given a brush listens to fingers.
    explicit Canvas(Size size, std::optional<Brush> brush = {});
    /// A canvas that always has a brush: the given one, or a new one.
    static Canvas& create(Group& parent, Size size, std::optional<Brush> brush = {});

    bool drawable = true;
    /// The steps of the next curve; set anew for each move.
    int max_steps = 30;
    int default_steps = 20;

    std::function<void(Vec2)> onDraw;
    std::function<void(Vec2)> onDrawRelease;

    Brush& brush() { return brush_; }
    void setBrush(Brush brush);
    void setDrawable(bool isDrawable) { drawable = isDrawable; }
    Snapshot& view() const { return *view_; }

    /// Puts a finished object into the picture at the screen point `at`, as it is.
    void paint(DisplayObject& object, Vec2 at);
    /// One stamp at the screen point `at`, drawn at the next `invalidate`.
    void draw(Vec2 at);
    using Group::draw;
    void invalidate();
    /// Stamps the curve from the end of the last one to `end`, bent towards `control`.
    void quadraticBezier(Vec2 control, Vec2 end);
    bool handleTouch(const TouchEvent& event);
    void clear();

    const std::optional<Vec2>& lastPoint() const { return lastP_; }

private:
    void listenToFingers();

    Size size_;
    Brush brush_;
    Handle<Snapshot> view_;
    Connection listener_;
    bool isFocused_ = false;
    /// The last touch point taken, and the end of the last curve.
    std::optional<Vec2> currP_;
    std::optional<Vec2> lastP_;
};

}  // namespace tolvo::painting
