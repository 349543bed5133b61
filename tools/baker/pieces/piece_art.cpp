/*
 * Settles in the constructor how a piece is drawn, and keeps that as a function for `draw` and
 * `render` to call at any size. A piece without a shape comes from its own SVG, and one with a
 * shape is painted as a brick. The functions capture by value because they run after the
 * constructor's locals are gone.
 */
#include "tools/baker/pieces/piece_art.h"

#include "tools/baker/pieces/brick_painter.h"

namespace tolvo::baker {
namespace {

Colour colourNamed(const Variables& colours, const std::string& name) {
    require(colours.contains(name), "there is no colour '{}'", name);
    return Colour::parse(colours.at(name)).value();
}

}  // namespace

PieceArt::PieceArt(Content& content, const Piece& piece) {
    const Line& line = piece.line;
    if (!piece.shape) {
        const Svg drawing(content, line.word(2), line.options);
        // A listed size changes only what size() tells and what render() makes of it; the drawing
        // is stretched over any target.
        size_ = line.has("size") ? line.toSize(line.option("size")) : drawing.size();
        draw_ = [drawing](Picture& picture, const Bounds& target) { drawing.draw(picture, target); };
        return;
    }
    const BrickShape shape(*piece.shape, piece.isMirrored());
    const Variables colours = namedColours(content);
    size_ = shape.pictureSize();
    draw_ = [shape, colour = colourNamed(colours, piece.colour), glass = colourNamed(colours, "glass")](
                Picture& picture, const Bounds& target) {
        picture.paintStretched(shape.pictureSize(), target,
                               [&](cairo_t* context) { paintBrick(context, shape, colour, glass); });
    };
}

Picture PieceArt::render(double density) const {
    Picture picture(size_ * density);
    draw(picture, picture.bounds());
    return picture;
}

std::vector<std::string> componentWheels(const Svg& drawing) {
    std::vector<std::string> ids;
    // Stops at the first number that is missing: with wheel1, wheel2 and wheel4 it finds two.
    for (std::string id = "wheel1"; drawing.has(id); id = fmt::format("wheel{}", ids.size() + 1)) ids.push_back(id);
    require(ids.size() >= 2, "a component needs the elements 'wheel1' and 'wheel2'");
    return ids;
}

}  // namespace tolvo::baker
