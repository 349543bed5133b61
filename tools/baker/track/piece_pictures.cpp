/*
 * Paints every kind of piece through an SVG. Blocks and hints fill a ground drawing with paths
 * computed from their BlockShape, props use their own drawing, and scenery is drawn in a large
 * room and cropped to its ink. Geometry stays in units with y running down, and a density turns it
 * into pixels at the end. The touch area goes through the same drawingOf as the visible block, so
 * both have one outline.
 */
#include "tools/baker/art/svg.h"
#include "tools/baker/track/block_shape.h"
#include "tools/baker/track/catalogue.h"

namespace tolvo::baker {
namespace {

using level_doc::Outline;

/// Pixels a unit. The closest zoom shows 0.54 in the usual window. It gives the grid's 50 units whole pixels.
constexpr double kDensity = 0.6;
// Half of a block's density: 500 units take 150 pixels instead of 300.
constexpr double kHintDensity = 0.3;

/// Every block's width is a whole number of these, so the fringe runs on from one to the next.
constexpr double kFringePeriod = 125;
// Divides both the period and the grid of 50 evenly and is exact in binary, so adding it up lands
// on the block's right end without drift.
constexpr double kFringeStep = 2.5;
constexpr double kScatterCell = 125;
// Room kept on each side of a bit's position. Twice this must fit in a cell; here it leaves 125 -
// 72 = 53 units to vary in.
constexpr double kScatterRadius = 36;
constexpr double kTopsoilDepth = 84;
constexpr int kScatterKinds = 3;

// The path is left open, for strokes along an edge; callers that need an area add the 'Z'.
std::string pathOf(const Outline& points) {
    std::string path;
    for (const Vec2 point : points) path += fmt::format("{}{:.2f},{:.2f}", path.empty() ? 'M' : 'L', point.x, point.y);
    return path;
}

/// All that lies above `edge`. Moved down and clipped, it is a layer of even depth that meets its neighbour's.
std::string skyAbove(Outline edge, const BlockShape& shape) {
    constexpr double kFar = 500;
    // Runs on past the right end at the edge's last height, over the block and back on the left,
    // so the layer's slanting sides fall outside the block. The list is built before the
    // insertion, so front() and back() are still the edge's own ends.
    edge.insert(
        edge.end(),
        {{shape.size.width + kFar, edge.back().y}, {shape.size.width, -kFar}, {0, -kFar}, {-kFar, edge.front().y}});
    return pathOf(edge) + 'Z';
}

/// The top, with a wave from 0 to 1 of `depth` added to it.
template <typename Wave>
std::string fringeOf(const BlockShape& shape, double depth, const Wave& wave) {
    Outline edge;
    // The right end is included, so the fringe reaches the block's side.
    for (double x = 0; x <= shape.size.width; x += kFringeStep) {
        edge.push_back({x, shape.top.at(x) + depth * wave(std::fmod(x, kFringePeriod) / kFringePeriod)});
    }
    return skyAbove(edge, shape);
}

/// Pebbles and the like, wholly inside the block and at the same places in every bake.
std::string scatterOver(const BlockShape& shape, double topsoil) {
    std::string uses;
    // The seed depends on the size alone, so blocks with the same sum of width and height draw the
    // same numbers.
    auto state = static_cast<std::uint32_t>(shape.size.width + shape.size.height);
    const auto chance = [&state] {
        // Relies on unsigned arithmetic wrapping at 32 bits. The low bits of such a generator
        // repeat quickly, so only the upper 16 are used, giving a value from 0 to just under 1.
        state = state * 1664525 + 1013904223;
        return (state >> 16) / 65536.0;
    };
    const double slack = kScatterCell - 2 * kScatterRadius;
    for (double left = 0; left < shape.size.width; left += kScatterCell) {
        // With y running down, max takes the lower end of the slope. Past the block's right side
        // the profile is level, so looking a whole cell ahead is fine.
        const double top = std::max(shape.top.at(left), shape.top.at(left + kScatterCell)) + topsoil;
        for (double y = top; y < shape.size.height; y += kScatterCell) {
            // Between 36 and 89 units into the cell, so bits of neighbouring cells do not overlap.
            // Braces evaluate in order, which fixes the draw for x before that for y.
            const Vec2 at{left + kScatterRadius + slack * chance(), y + kScatterRadius + slack * chance()};
            // Five equal outcomes, of which 3 and 4 mean nothing, so about two cells in five stay
            // empty. All three numbers are drawn before any cell is skipped, so skipping one does
            // not shift the rest.
            const int kind = static_cast<int>(chance() * (kScatterKinds + 2));
            const double floor = std::min(shape.bottom.at(left), shape.bottom.at(left + kScatterCell));
            if (kind >= kScatterKinds || at.y + kScatterRadius > floor) continue;
            uses += fmt::format(R"(<use href="#bit-{}" x="{:.0f}" y="{:.0f}"/>)", kind + 1, at.x, at.y);
        }
    }
    return uses;
}

/// A row below the road, wherever there is room.
std::string boltsOf(const BlockShape& shape) {
    constexpr double kDepth = 112;
    constexpr double kMargin = 50;
    std::string uses;
    // Starts half a period in, so bolts are evenly spaced across blocks whose widths are whole
    // periods.
    for (double x = kFringePeriod / 2; x < shape.size.width; x += kFringePeriod) {
        const double y = shape.top.at(x) + kDepth;
        // Under a level top at 0 a bolt needs a depth of more than 112 + 50 = 162: a block 200
        // deep gets bolts, one 150 deep none.
        if (y + kMargin < shape.bottom.at(x)) uses += fmt::format(R"(<use href="#bolt" x="{}" y="{:.0f}"/>)", x, y);
    }
    return uses;
}

Svg drawingOf(Content& content, const TrackPiece& piece, const std::string& look) {
    const BlockShape shape(piece.line);
    // A block without friction shows no surface, and its scatter starts right at the top instead
    // of below the topsoil.
    const bool hasSurface = piece.line.number("friction", 1) > 0;
    // Two half circles a period: 0 at t = 0 and 0.5, and 1 at 0.25 and 0.75. The swell below is
    // one smooth hump, with its 1 at 0.5.
    const auto scallop = [](double t) { return std::sqrt(1 - std::pow(2 * std::fmod(2 * t, 1) - 1, 2)); };
    const auto swell = [](double t) { return (1 - std::cos(2 * std::numbers::pi * t)) / 2; };
    return {content,
            "art/track/ground/" + look + ".svg",
            {{"width", fmt::format("{}", shape.size.width)},
             {"height", fmt::format("{}", shape.size.height)},
             {"outline", pathOf(shape.outline()) + 'Z'},
             {"top", pathOf(shape.top.points())},
             {"bottom", pathOf(shape.bottom.points())},
             {"surface", hasSurface ? "inline" : "none"},
             {"underside", piece.line.has("bottom") ? "inline" : "none"},
             {"layer", skyAbove(shape.top.points(), shape)},
             {"scallops", fringeOf(shape, 20, scallop)},
             {"waves", fringeOf(shape, 22, swell)},
             {"colour", piece.line.option("colour", "orange")},
             {"bolts", boltsOf(shape)},
             {"scatter", scatterOver(shape, hasSurface ? kTopsoilDepth : 0)}}};
}

/// Draws the thing in a wide room, and cuts it out where its ink ends.
PiecePicture paintScenery(Content& content, const Line& line) {
    constexpr double kRoom = 3000;
    constexpr double kSizeStep = 10;
    // A coarse first rendering, 300 pixels for 3000 units, is enough to find the ink. One survey
    // pixel is 10 units, so sizes come out in steps of 10.
    constexpr double kSurveyDensity = 1 / kSizeStep;
    Variables variables = line.options;
    // emplace keeps an existing entry, so the line's own colour wins over green.
    variables.emplace("colour", "green");
    const std::string text =
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}" stroke-linecap="round" )svg"
                    R"svg(stroke-linejoin="round" fill="$colour" color="$colour.outline">)svg"
                    R"svg(<use href="{2}" transform="scale({3})"/></svg>)svg",
                    -kRoom / 2, kRoom, line.word(2), line.number("scale", 1));
    const Svg drawing = Svg::fromText(content, "art/scenery.svg", text, variables);
    const Picture survey = drawing.render(kSurveyDensity);
    const Bounds ink = survey.inkBounds();
    line.require(!ink.isNone(), "{} draws nothing", line.word(2));
    const Bounds room = survey.bounds();
    // Ink that touches the border may go on beyond it, so the comparisons are strict.
    line.require(ink.xMin > room.xMin && ink.yMin > room.yMin && ink.xMax < room.xMax && ink.yMax < room.yMax,
                 "{} reaches {} from its origin and would be cut off: draw it smaller, and scale it in the level",
                 line.word(2), kRoom / 2);
    const Size size = ink.size() * kSizeStep;
    const double density = line.number("density", kDensity);
    Picture picture(size * density);
    // Where the room's corner falls in the final picture, so that the ink starts at 0,0. Ink from
    // survey pixel 140 starts 1400 units in, which at density 0.6 puts the corner at -840.
    const Vec2 corner = Vec2{ink.xMin, ink.yMin} * (-kSizeStep * density);
    drawing.draw(picture, {corner.x, corner.y, corner.x + kRoom * density, corner.y + kRoom * density});
    return {std::move(picture), size};
}

}  // namespace

PiecePicture paintPiece(Content& content, const TrackPiece& piece) {
    if (piece.kind == TrackPiece::Kind::Scenery) return paintScenery(content, piece.line);
    const Svg drawing = piece.kind == TrackPiece::Kind::Prop
                            ? Svg(content, "art/track/props/" + piece.label + ".svg", piece.line.options)
                            : drawingOf(content, piece, piece.look);
    // The density changes the pixels only; the size stays in units.
    return {drawing.render(piece.kind == TrackPiece::Kind::Hint ? kHintDensity : kDensity), drawing.size()};
}

Picture paintTouchArea(Content& content, const TrackPiece& block) {
    return drawingOf(content, block, "touch").render();
}

}  // namespace tolvo::baker
