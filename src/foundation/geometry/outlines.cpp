/*
 * Makes lists of outline points from a box, a traced image or sheet frame, a JSON path or a text
 * of offsets. Pictures are traced first; a trace of fewer than three points gives way to the path
 * file, where an image has one, or else to the box. Traced points start at a corner of the picture
 * and are moved so that its centre becomes the origin.
 */
#include "foundation/geometry/outlines.h"

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/json.h"
#include "engine/files/numbers.h"
#include "engine/texture/outline.h"
#include "engine/texture/texture.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/geometry/bezier.h"
#include "foundation/geometry/util.h"
#include "foundation/graphics/image.h"
#include "foundation/log/logger.h"
#include "foundation/text/string_ext.h"

namespace tolvo {
namespace {

/// A curve gets one point for this many units of its outgoing handle.
constexpr double kHandleStep = 8;

struct PathNode {
    Vec2 anchor;
    Vec2 outgoing;
    Vec2 incoming;
};

// Fewer than three points enclose no area. The path serves only the warning.
bool isTraced(const std::vector<Vec2>& outline, const std::string& imagePath) {
    if (outline.size() >= 3) return true;
    debugLine(fmt::format("WARNING: {} newOutline error!!! (Only got {} points)", imagePath, outline.size()));
    return false;
}

// The path file lies in a parallel folder tree: "images/shape/a.png" becomes
// "path/shape_ext/a.txt".
std::string pathFileOf(const std::string& imagePath) {
    using string_ext::replace;
    return replace(replace(replace(imagePath, "shape", "shape_ext"), "images", "path"), ".png", ".txt");
}

std::vector<PathNode> loadPath(const std::string& pathFile) {
    // Checks the length before the caller indexes the list, so a short one throws with the file's
    // name.
    const auto listOf = [&](const Json& value, std::size_t least) {
        const auto items = json::list(value);
        require(items && items->size() >= least, "\"{}\" holds no path", pathFile);
        return *items;
    };
    const auto pointOf = [&](const Json& value) {
        const auto pair = listOf(value, 2);
        const auto x = json::number(pair[0]), y = json::number(pair[1]);
        require(x && y, "\"{}\" holds a point that is not two numbers", pathFile);
        return Vec2{*x, *y};
    };

    const Json document = json::load({pathFile});
    std::vector<PathNode> nodes;
    // Reads the first path and ignores later ones. It may be empty, but each node in it needs
    // three points.
    for (const Json& node : listOf(listOf(document, 1)[0], 0)) {
        const auto points = listOf(node, 3);
        nodes.push_back({pointOf(points[0]), pointOf(points[1]), pointOf(points[2])});
    }
    return nodes;
}

Vec2 parseOffsetPoint(const std::string& text, const std::string& offsetFile) {
    const std::vector<std::string> numbers = string_ext::split(text, ",");
    const auto number = [&](std::size_t index) {
        // A missing number fails like an unreadable one: "12" throws, while the third number of
        // "1,2,3" is ignored.
        return index < numbers.size() ? parseNumber(numbers[index]) : std::nullopt;
    };
    require(number(0) && number(1), "\"{}\" holds the point \"{}\"", offsetFile, text);
    return {*number(0), *number(1)};
}

}  // namespace

Size listedImageSize(const std::string& imagePath) {
    const auto size = Image().getImageInfo(imagePath);
    require(size.has_value(), "{}", imagePath);
    return *size;
}

std::vector<Vec2> genOutlineByBox(Size size, double scale) {
    // A size of 40 × 20 at scale 2 gives corners at x = ±40 and y = ±20.
    return util::cornersOf(Bounds::around({}, size * scale));
}

std::vector<Vec2> genOutlineByImage(const std::string& imagePath, double coarseness, double scale) {
    const Size size = listedImageSize(imagePath);
    std::vector<Vec2> outline = traceOutline(FilePath{imagePath}, coarseness);
    if (!isTraced(outline, imagePath)) {
        const std::string pathFile = pathFileOf(imagePath);
        debugLine(pathFile);
        return files().isFile({pathFile}) ? genOutlineByPSD(pathFile, scale) : genOutlineByBox(size);
    }
    // The file may have fewer pixels than its listed size has units.
    const Size pixels = loadTexture({imagePath})->size();
    const Vec2 pixelSize{size.width / pixels.width, size.height / pixels.height};
    // Puts the picture's middle on the origin: 200 units over 100 pixels make 2 units a pixel, so
    // pixel 50 goes to 50 × 2 - 100 = 0.
    const Matrix toUnits = Matrix::placing({-size.width / 2, -size.height / 2}, 0, pixelSize);
    for (Vec2& point : outline) point = toUnits.apply(point) * ppi(scale);
    return outline;
}

std::vector<Vec2> genOutlineBySprite(const ImageSheet& sheet, int frame, double coarseness, double scale) {
    const Size size = sheet.frameSize(frame);
    std::vector<Vec2> outline = traceOutline(sheet, frame, coarseness);
    if (!isTraced(outline, sheet.texture()->file().name)) return genOutlineByBox(size);
    const Vec2 center{size.width / 2, size.height / 2};
    // The frame's size is in units, so the traced point is brought to units before the centre is
    // taken off. The caller's scale then works about the centre.
    for (Vec2& point : outline) point = (point * screen().IPAD_SCALE - center) * scale;
    return outline;
}

std::vector<Vec2> genOutlineByPSD(const std::string& pathFile, double scale) {
    debugLine("PathDecode: " + pathFile);
    const std::vector<PathNode> nodes = loadPath(pathFile);
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const PathNode& from = nodes[i];
        // The last node curves back to the first, which closes the outline.
        const PathNode& to = nodes[(i + 1) % nodes.size()];
        // The handle is measured before scaling, so the number of points on a curve does not
        // depend on the scale.
        for (const double t : util::sharesAlong(std::floor(distance(from.anchor, from.outgoing)), kHandleStep)) {
            outline.push_back(cubicPoint(from.anchor, from.outgoing, to.incoming, to.anchor, t) * ppi(scale));
        }
    }
    return outline;
}

std::vector<std::vector<Vec2>> genOutlinesByOffset(const std::string& offsetFile, double scale) {
    std::vector<std::vector<Vec2>> outlines;
    for (const std::string& polygon : string_ext::fastSplit(files().read({offsetFile}).value_or(""), "|")) {
        std::vector<Vec2> outline;
        // A line break separates points as a semicolon does.
        for (const std::string& point : string_ext::fastSplit(polygon, ";\r\n")) {
            outline.push_back(parseOffsetPoint(point, offsetFile) * ppi(scale));
        }
        // An empty piece, as between two bars, gives no outline; a piece with a single point is
        // kept.
        if (!outline.empty()) outlines.push_back(std::move(outline));
    }
    return outlines;
}

}  // namespace tolvo
