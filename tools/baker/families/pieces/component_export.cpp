#include "tools/baker/families/pieces/component_export.h"

#include <nlohmann/json.hpp>

#include "tools/baker/pieces/piece_art.h"

namespace tolvo::baker {
namespace {

constexpr double kPartDensity = 0.4;

/// A wheel turns about the middle of its picture, so that must be square and in whole units.
Bounds wheelBox(const Svg& drawing, const std::string& id) {
    const Bounds ink = drawing.boundsOf(id);
    const double side = std::ceil(std::max(ink.width(), ink.height()));
    return Bounds::around(ink.center(), {side, side});
}

Picture renderPart(const Svg& drawing, const std::string& id, const Bounds& box) {
    Picture picture(box.size() * kPartDensity);
    picture.paintStretched(box.size(), picture.bounds(), [&](cairo_t* context) {
        cairo_translate(context, -box.xMin, -box.yMin);
        drawing.draw(context, id);
    });
    return picture;
}

}  // namespace

void writeComponentExport(Job& job, const Piece& component) {
    const Line& line = component.line;
    const Svg drawing(job, line.word(2), line.options);
    const std::string folder = "images/components/" + split(component.name, '-').back();
    const Bounds whole{0, 0, drawing.size().width, drawing.size().height};

    nlohmann::json slots;
    nlohmann::json skin;
    const auto addPart = [&](const std::string& id, const Bounds& box) {
        writePng(job, fmt::format("{}/images/{}.png", folder, id), renderPart(drawing, id, box), box.size());
        const Vec2 offset = box.center() - whole.center();
        slots.push_back({{"name", id}, {"attachment", id}});
        skin[id][id] = {{"x", offset.x}, {"y", -offset.y}, {"width", box.width()}, {"height", box.height()}};
    };
    // The frame keeps the whole drawing's size, so that the parts are centred just as the piece's picture is.
    addPart(kComponentFrame, whole);
    for (const std::string& id : componentWheels(drawing)) addPart(id, wheelBox(drawing, id));

    const std::string settings = fmt::format("root;wheel_scale={}", line.number("wheel_scale", 1));
    job.writeJson(folder + "/export/psd.json",
                  {{"skeleton", {{"config", settings}}}, {"slots", slots}, {"skins", {{"default", skin}}}});
}

}  // namespace tolvo::baker
