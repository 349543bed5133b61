#pragma once

#include <string>

#include "engine/display/shape.h"

namespace tolvo {

inline constexpr const char* kDefaultFont = "assets/fonts/Quicksand-Bold.ttf";

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    /// UTF-8; "\n" breaks a line.
    std::string text;
    Vec2 position;
    /// The height of the em, in units.
    double fontSize = 40;
    Color color = kWhite;
    /// With a width, the box is that wide and lines wrap between words; with a height too, it cuts them off.
    double width = 0;
    double height = 0;
    TextAlign align = TextAlign::Left;
    FilePath font{kDefaultFont};
};

/// Lines of text in `fillColor`, measured as soon as they are set and drawn sharp at any scale.
class Text : public Shape {
public:
    /// Throws an Error that names a missing or damaged font.
    explicit Text(TextOptions options);

    const std::string& text() const { return options_.text; }
    void setText(std::string text);
    double fontSize() const { return options_.fontSize; }
    void setFontSize(double size);
    /// Sets the box that the text wraps in.
    void setSize(Size size) override;

    void draw(Painter& painter) const override;

private:
    void layOut();

    TextOptions options_;
};

}  // namespace tolvo
