/*
 * Turns a car's source lines into placed pieces. First readSteps matches each line with a known
 * piece; then the Car constructor works out each box from the piece's picture, by a rule for its
 * kind, and notes where wheels touch the ground. y grows downwards from the ground at 0, so
 * heights above it are negative. Both lists are sorted at the end, and the car rules rely on this
 * to take the first and last contacts as the outermost ones.
 */
#include "tools/baker/cars/car.h"

#include <algorithm>

#include "tools/baker/pieces/brick_shape.h"

namespace tolvo::baker {
namespace {

/// The radius that a wheel rolls on, as a share of its picture's width.
constexpr double kRollingRadius = 0.46;

PieceKind kindOf(const Line& line) {
    const std::map<std::string, PieceKind> kinds{
        {"block", PieceKind::Block}, {"wheel", PieceKind::Wheel}, {"sticker", PieceKind::Sticker}};
    // Comes before at(), which would throw std::out_of_range without naming the line.
    line.require(kinds.contains(line.keyword()), "a line begins with block, sticker or wheel");
    return kinds.at(line.keyword());
}

/// The line's last word counts cells rightwards and upwards, in multiples of `step` unless that is 0.
Vec2 positionOf(const Line& line, double step) {
    const Vec2 cells = line.toPoint(line.words.back());
    // A step of 0 is tested first, as fmod by 0 gives NaN. Comparing with 0 is exact because 0.5
    // and 0.25 are binary fractions: 1.75 fits a step of 0.25 but not one of 0.5.
    line.require(step == 0 || (std::fmod(cells.x, step) == 0 && std::fmod(cells.y, step) == 0),
                 "a {} snaps to multiples of {} cells", line.keyword(), step);
    // Upwards is negative y, so `2,1` becomes (252, -94).
    return {cells.x * kCell.width, -cells.y * kCell.height};
}

// The position is the block's lower left corner. The picture is rescaled from kPictureCell to
// kCell, so one that is two picture cells wide covers 252 units.
Bounds placeBlock(const Line& line, Size picture) {
    line.allowOptions({});
    const Vec2 corner = positionOf(line, 0.5);
    return {corner.x, corner.y - picture.height * kCell.height / kPictureCell.height,
            corner.x + picture.width * kCell.width / kPictureCell.width, corner.y};
}

Bounds placeSticker(const Line& line, Size picture) {
    line.allowOptions({"width"});
    // A missing width counts as 0 and is refused by the same check as a negative one.
    const double width = line.number("width", 0) * kCell.width;
    line.require(width > 0, "a sticker needs its width in cells");
    const Size size = picture * (width / picture.width);
    // The position is the middle of the sticker's bottom edge, hence the shift up by half its
    // height.
    return Bounds::around(positionOf(line, 0) - Vec2{0, size.height / 2}, size);
}

/// Where the wheels of a piece's picture touch the ground, from the picture's centre.
std::vector<Vec2> lowestPoints(Content& content, const Piece& piece, Size picture) {
    // A single wheel 200 wide touches the ground 92 below its centre.
    if (!piece.isComponent()) return {{0, picture.width * kRollingRadius}};
    const Svg drawing(content, piece.line.word(2), piece.line.options);
    std::vector<Vec2> points;
    for (const std::string& id : componentWheels(drawing)) {
        const Bounds wheel = drawing.boundsOf(id);
        const double radius = wheel.width() * kRollingRadius * piece.line.number("wheel_scale", 1);
        // Drawing boxes count from the top left corner, so half the picture is taken off. A wheel
        // 100 wide, centred at (80, 150) in a 300 by 200 picture, gives (-70, 96) at wheel_scale
        // 1.
        points.push_back(wheel.center() + Vec2{-picture.width / 2, radius - picture.height / 2});
    }
    return points;
}

/// A wheel is made just large enough to reach the ground.
Bounds placeWheel(Content& content, const Step& step, Size picture, std::vector<Contact>& contacts) {
    step.line.allowOptions({});
    const Vec2 center = positionOf(step.line, 0.25);
    step.line.require(center.y <= -kCell.height, "a wheel's centre is at least a row above the ground");
    const std::vector<Vec2> lowest = lowestPoints(content, step.piece, picture);
    // Brings the first point down to y = 0: with the centre at -188 and the point 94 below it, the
    // scale is 2. A component's other wheels share that scale.
    const double scale = -center.y / lowest.front().y;
    for (const Vec2 point : lowest) contacts.push_back(center.x + point.x * scale);
    return Bounds::around(center, picture * scale);
}

// Bottom edges at 0 and -94 give keys 0 and 94, so lower blocks come first. Stickers tie among
// themselves, as do wheels, and the stable sort leaves them in source order.
std::pair<int, double> stackingOrder(const Placed& placed) {
    const PieceKind kind = placed.piece.kind();
    if (kind == PieceKind::Block) return {0, -placed.box.yMax};
    return {kind == PieceKind::Sticker ? 1 : 2, 0};
}

}  // namespace

Bounds Placed::footprint() const {
    constexpr double halfRow = kCell.height / 2;
    // Measured up from the bottom in half rows of 47: a box 108 high rounds to 94, which drops 14
    // of studs. This holds while the studs are under a quarter row.
    return {box.xMin, box.yMax - std::round(box.height() / halfRow) * halfRow, box.xMax, box.yMax};
}

Car::Car(Content& content, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        const PieceArt art(content, step.piece);
        const PieceKind kind = step.piece.kind();
        const Bounds box = kind == PieceKind::Block     ? placeBlock(step.line, art.size())
                           : kind == PieceKind::Sticker ? placeSticker(step.line, art.size())
                                                        : placeWheel(content, step, art.size(), contacts);
        pieces.push_back({step, art, box});
    }
    std::ranges::stable_sort(pieces, {}, stackingOrder);
    std::ranges::sort(contacts);
}

Bounds Car::bounds() const {
    Bounds all = Bounds::none();
    for (const Placed& placed : pieces) all.include(placed.box);
    return all;
}

std::vector<Step> readSteps(const std::vector<Line>& lines, const std::vector<Piece>& pieces) {
    std::vector<Step> steps;
    for (const Line& line : lines) {
        const PieceKind kind = kindOf(line);
        line.require(line.words.size() == 3 || line.words.size() == 4, "expected: {} PIECE [COLOUR] X,Y",
                     line.keyword());
        // With no colour on the line, only a piece whose own colour is empty matches.
        const std::string colour = line.words.size() == 4 ? line.word(2) : "";
        const auto piece = std::ranges::find_if(pieces, [&](const Piece& candidate) {
            return candidate.title == line.word(1) && candidate.colour == colour && candidate.kind() == kind;
        });
        line.require(piece != pieces.end(), "there is no {} '{}' {}", line.keyword(), line.word(1),
                     colour.empty() ? "without a colour" : "in " + colour);
        steps.push_back({line, *piece});
    }
    return steps;
}

}  // namespace tolvo::baker
