/*
 * Keeps text laid out as a texture that fills the shape. A change of string, font size or box is
 * stored in the options first, then `layOut` measures everything anew and replaces the texture.
 */
#include "engine/display/text.h"

#include "engine/render/graphics.h"
#include "engine/render/library.h"
#include "engine/render/painter.h"
#include "engine/texture/text_texture.h"

namespace tolvo {

namespace {

double shareOf(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return 0.5;
        case TextAlign::Right: return 1;
        default: return 0;
    }
}

}  // namespace

Text::Text(TextOptions options) : Shape({}), options_(std::move(options)) {
    setPosition(options_.position);
    fillColor = options_.color;
    layOut();
}

void Text::setText(std::string text) {
    // Setting the same text again costs no layout and no new texture.
    if (text == options_.text) return;
    options_.text = std::move(text);
    layOut();
}

void Text::setFontSize(double size) {
    options_.fontSize = size;
    layOut();
}

void Text::setSize(Size size) {
    // A side that is only passed along, as by `setWidth`, goes on following the text.
    if (size.width != width()) options_.width = size.width;
    if (size.height != height()) options_.height = size.height;
    layOut();
}

void Text::draw(Painter& painter) const {
    painter.drawBoxOnPixels(*this);
}

void Text::layOut() {
    TextLayout layout(options_.text, graphics().library().font(options_.font), options_.fontSize,
                      {options_.width, options_.height}, shareOf(options_.align));
    // The base's version by name: this class's own would call `layOut` again without end. The size
    // is also read before the next line moves the layout away.
    Shape::setSize(layout.size);
    fill = {std::make_shared<TextTexture>(std::move(layout))};
}

}  // namespace tolvo
