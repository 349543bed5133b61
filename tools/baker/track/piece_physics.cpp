/*
 * Works out the body of a piece: a block's from the strips of its outline, a prop's from the
 * marked elements of its drawing. Hints and scenery get none. Both ways end in fixtureOf, which
 * turns drawing coordinates into ones around the body's centre and reads the material from the
 * line.
 */
#include <algorithm>

#include <pugixml.hpp>

#include "tools/baker/track/block_shape.h"
#include "tools/baker/track/catalogue.h"

namespace tolvo::baker {
namespace {

using namespace level_doc;

/// The most that the physics takes in one polygon.
constexpr int kMaxCorners = 8;

FixtureInfo fixtureOf(const Line& line, std::vector<Outline> polygons, Vec2 center) {
    for (Outline& polygon : polygons) {
        // Drawings count y downwards and the physics upwards, hence the swapped subtraction. In a
        // block of 500 by 200 the centre is 250,100, so the top left corner 0,0 becomes -250,100.
        for (Vec2& point : polygon) point = {point.x - center.x, center.y - point.y};
    }
    return {.name = line.word(2),
            .material = {.density = line.number("density", 1),
                         .friction = line.number("friction", 1),
                         .restitution = line.number("bounce", 0),
                         .isSensor = line.option("body") == "sensor"},
            .polygons = std::move(polygons)};
}

PhysicsInfo blockPhysics(const Line& line) {
    const BlockShape shape(line);
    const double clearance = line.number("clearance", 0);
    std::vector<Outline> strips = shape.strips();
    for (Outline& strip : strips) {
        // Pulls in only the outer corners: with width 500 and clearance 4, 0 becomes 4 and 500
        // becomes 496. The clearance must stay below half the width, since clamp needs its bounds
        // in order, and below the width of the end strips, which would otherwise go flat.
        for (Vec2& point : strip) point.x = std::clamp(point.x, clearance, shape.size.width - clearance);
    }
    // Tipping would wedge a block that is meant to fall between its neighbours.
    return {.fixtures = {fixtureOf(line, strips, {shape.size.width / 2, shape.size.height / 2})},
            .isFixedRotation = clearance > 0};
}

// Gives the corners in the drawing's own coordinates. Only the element's attributes count; a
// `transform` on it or its group is not applied.
Outline outlineOf(const Line& line, const pugi::xml_node& element) {
    // A missing attribute reads as 0, which is also SVG's default for a position.
    const auto number = [&element](const char* key) { return element.attribute(key).as_double(); };
    const std::string_view name = element.name();
    Outline points;
    if (name == "rect") {
        const Bounds box{number("x"), number("y"), number("x") + number("width"), number("y") + number("height")};
        points = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
    } else if (name == "circle") {
        // A circle becomes an octagon with its corners on the rim, so with a radius of 100 the
        // middles of its sides lie about 92 from the centre.
        for (int i = 0; i < kMaxCorners; ++i) {
            const double angle = 2 * std::numbers::pi * i / kMaxCorners;
            points.push_back(Vec2{number("cx"), number("cy")} + Vec2{std::cos(angle), std::sin(angle)} * number("r"));
        }
    } else {
        line.require(name == "polygon", "a shape is a rect, a circle or a polygon");
        for (const std::string& pair : split(element.attribute("points").value(), ' '))
            points.push_back(line.toPoint(pair));
    }
    return points;
}

/// A prop's shapes are the elements of its drawing that have the class "shape". Its origin is its centre.
PhysicsInfo propPhysics(Content& content, const TrackPiece& piece) {
    const Line& line = piece.line;
    const std::string body = line.option("body");
    // Returns before the drawing is read, so such a prop needs no marked shapes.
    if (body == "none") return {.kind = BodyKind::None};
    line.require(body == "solid" || body == "sensor" || body == "loose", "body must be solid, loose, sensor or none");
    pugi::xml_document drawing;
    drawing.load_string(content.read("art/track/props/" + piece.label + ".svg").c_str());
    const auto box = split(drawing.document_element().attribute("viewBox").value(), ' ');
    // The box "-60 -40 120 80" passes, as -60 * -2 is 120 and -40 * -2 is 80. This is why
    // fixtureOf can be given a zero centre below.
    line.require(box.size() == 4 && line.toNumber(box[0]) * -2 == line.toNumber(box[2]) &&
                     line.toNumber(box[1]) * -2 == line.toNumber(box[3]),
                 "the drawing's viewBox must be centred on its origin");

    PhysicsInfo physics{.kind = body == "loose" ? BodyKind::Dynamic : BodyKind::Static,
                        .angularDamping = line.number("damping", 0)};
    // The class must be exactly "shape"; an element with a second class beside it is not found.
    for (const pugi::xpath_node& found : drawing.select_nodes("//*[@class='shape']")) {
        const pugi::xml_node element = found.node();
        FixtureInfo& fixture = physics.fixtures.emplace_back(fixtureOf(line, {outlineOf(line, element)}, {}));
        // Documents know true circles only around the centre.
        if (element.attribute("r") && !element.attribute("cx") && !element.attribute("cy")) {
            fixture.polygons.clear();
            fixture.isCircle = true;
            // The size is the diameter both ways: a radius of 30 gives 60 by 60.
            fixture.size = Size{2, 2} * element.attribute("r").as_double();
        }
    }
    line.require(!physics.fixtures.empty(), "nothing in its drawing has the class 'shape'");
    return physics;
}

}  // namespace

PhysicsInfo physicsOf(Content& content, const TrackPiece& piece) {
    if (piece.kind == TrackPiece::Kind::Block) return blockPhysics(piece.line);
    if (piece.kind == TrackPiece::Kind::Prop) return propPhysics(content, piece);
    return {.kind = BodyKind::None};
}

}  // namespace tolvo::baker
