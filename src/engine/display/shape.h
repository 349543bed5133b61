#pragma once

#include "engine/core/color.h"
#include "engine/display/display_object.h"
#include "engine/texture/image_sheet.h"

namespace tolvo {

/// An object that draws something itself: a fill, and a stroke centred on its edge.
class Shape : public DisplayObject {
public:
    /// Ahead of what drawing reads, so that that lies in cache lines of its own.
    Color strokeColor = kWhite;
    /// The colour of a plain fill; it multiplies (tints) a picture. Its alpha does not affect touches.
    Color fillColor = kWhite;
    double strokeWidth = 0;
    /// Stretched over the shape's box.
    Paint fill;

    /// Fills the shape with a picture. Throws an Error that names a missing or damaged file.
    void setFill(const FilePath& file) { fill = {loadTexture(file)}; }
    /// The file of the fill; without a name when there is none.
    FilePath file() const { return fill.texture ? fill.texture->file() : FilePath{}; }

    Size size() const override { return size_; }
    void setSize(Size size) override { size_ = size; }
    Bounds boundsIn(const Matrix& toSpace) const override;

protected:
    explicit Shape(Size size) : size_(size) {}

    /// Maps `box` onto the shape's own box.
    Matrix fitting(const Bounds& box) const;

private:
    Size size_;

public:
    /// The second paint of a composite effect.
    Paint secondFill;
};

class Rect : public Shape {
public:
    explicit Rect(Size size) : Shape(size) {}

    void draw(Painter& painter) const override;
};

class RoundedRect : public Shape {
public:
    RoundedRect(Size size, double cornerRadius) : Shape(size), cornerRadius(cornerRadius) {}

    double cornerRadius;

    void draw(Painter& painter) const override;
};

/// An ellipse, if its width and height are set apart.
class Circle : public Shape {
public:
    explicit Circle(double radius) : Shape({2 * radius, 2 * radius}) {}

    double radius() const { return width() / 2; }
    void setRadius(double radius) { setSize({2 * radius, 2 * radius}); }

    bool covers(Vec2 local) const override;
    void draw(Painter& painter) const override;
};

}  // namespace tolvo
