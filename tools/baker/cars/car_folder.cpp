#include "tools/baker/cars/car_folder.h"

#include <nlohmann/json.hpp>

namespace tolvo::baker {
namespace {

constexpr double kGridScale = 3.125;
constexpr Size kHalfCell = kCell * 0.5;
/// The top left corner of the desktop's screen.
constexpr Vec2 kGridOrigin{-798, 0};
/// The middle of the room above the palette.
constexpr Vec2 kBuildCenter{1024, 1240};

/// The room for a picture on a card of course select, which holds all the thumbnails in memory at once.
constexpr Bounds kThumbnailRoom{0, 0, 730, 520};
constexpr double kThumbnailDensity = 0.5;
/// Pixels a unit. A level shows a car at little more than a fifth of its size.
constexpr double kBodyDensity = 0.3;
constexpr double kBodyMargin = 20;

Size writeThumbnail(Job& job, const std::string& path, const Car& car) {
    const Size listed = fitted(car.bounds().size(), kThumbnailRoom).size();
    // Drawn at twice the size, so that no light leaks between neighbouring bricks.
    Picture large(listed * (2 * kThumbnailDensity));
    for (const Placed& placed : car.pieces) placed.art.draw(large, large.bounds().at(car.bounds().shareOf(placed.box)));
    const Picture picture = large.resized(listed * kThumbnailDensity);
    writePng(job, path, picture, listed);
    return picture.size();
}

/// The game lays this picture over the box round all that is not a wheel, hidden equipment included.
Size writeBody(Job& job, const std::string& path, const Car& car) {
    const auto isOnBody = [](const Placed& placed) {
        return placed.piece.kind() != PieceKind::Wheel || placed.piece.isComponent();
    };
    Bounds body = Bounds::none();
    for (const Placed& placed : car.pieces) {
        if (isOnBody(placed)) body.include(placed.box);
    }
    const double width = std::round(body.width() * kBodyDensity);
    const Size size = body.size() * (width / body.width());
    Picture large(2 * static_cast<int>(width + 2 * kBodyMargin), 2 * static_cast<int>(size.height + 2 * kBodyMargin));
    const Bounds target = Bounds::around(large.bounds().center(), size * 2);
    for (const Placed& placed : car.pieces) {
        if (!isOnBody(placed) || placed.piece.isEquipment()) continue;
        const Line& line = placed.piece.line;
        if (placed.piece.isComponent()) {
            Svg(job, line.word(2), line.options).draw(large, target.at(body.shareOf(placed.box)), kComponentFrame);
        } else {
            placed.art.draw(large, target.at(body.shareOf(placed.box)));
        }
    }
    writePng(job, path, large.resized(large.size() * 0.5));
    return size;
}

/// What moves the car to the middle of the workshop, keeping it on the grid.
Vec2 shiftToWorkshop(const Car& car) {
    const Vec2 wanted = kBuildCenter - car.bounds().center() - kGridOrigin;
    return kGridOrigin + Vec2{std::round(wanted.x / kHalfCell.width) * kHalfCell.width,
                              std::round(wanted.y / kCell.height) * kCell.height};
}

nlohmann::json describe(const Placed& placed, Vec2 shift) {
    const Size shown = placed.box.size();
    nlohmann::json piece{{"name", placed.piece.name}, {"rotation", 0}, {"contentWH", {shown.width, shown.height}}};
    if (placed.piece.kind() == PieceKind::Block) {
        const Vec2 corner = Vec2{placed.box.xMin, placed.box.yMax} + shift;
        const long row = std::lround((corner.y - kGridOrigin.y) / kHalfCell.height);
        const long column = std::lround((corner.x - kGridOrigin.x) / kHalfCell.width) + 1;
        piece.update({{"blockType", "block"},
                      {"position", {corner.x, corner.y}},
                      {"anchor", {0, 1}},
                      {"scale", {1, 1}},
                      {"wh", {shown.width, shown.height}},
                      {"gridId", fmt::format("{},{}", row, column)}});
    } else {
        const Vec2 center = placed.box.center() + shift;
        const Size listed = placed.art.size();
        const double scale = shown.width / listed.width;
        piece.update({{"blockType", placed.piece.kind() == PieceKind::Wheel ? "wheel" : "paster"},
                      {"position", {center.x, center.y}},
                      {"anchor", {0.5, 0.5}},
                      {"scale", {scale, scale}},
                      {"wh", {listed.width, listed.height}}});
    }
    return piece;
}

nlohmann::json inPixels(Size size) {
    return {std::lround(size.width), std::lround(size.height)};
}

}  // namespace

void writeCarFolder(Job& job, const std::string& folder, const Car& car) {
    const Size thumbnail = writeThumbnail(job, folder + "/thumb.png", car);
    const Size body = writeBody(job, folder + "/body.png", car);
    auto children = nlohmann::json::array();
    for (const Placed& placed : car.pieces) children.push_back(describe(placed, shiftToWorkshop(car)));
    const nlohmann::json mark{{"tag",
                               "fixed-gap;grid-half-move;grid-scale-1.5;block-image-scale-0.5;restore-grid-scale-1;"
                               "record-docuemnt-width-height"},
                              {"gridScale", kGridScale},
                              {"girdVersion", "3.5"},
                              {"gridOrigin", {kGridOrigin.x, kGridOrigin.y}}};
    job.writeJson(folder + "/data.json", {{"children", children},
                                          {"gridScale", kGridScale},
                                          {"_mark", mark},
                                          {"version", 1},
                                          {"ipadPro", true},
                                          {"imageWH", {{"body", inPixels(body)}, {"thumb", inPixels(thumbnail)}}}});
}

}  // namespace tolvo::baker
