/*
 * Reads a figure's skeleton, has composeFigure build the figure from it, and writes the result on
 * a plain background. composeFigure knows pictures only by name; the function passed to it turns a
 * name into a path in the figure's folder.
 */
#include <nlohmann/json.hpp>

#include "tools/baker/craft/craft_figure.h"
#include "tools/baker/programs/program.h"
#include "tools/disk/disk.h"

namespace tolvo::baker {
namespace {

/// Puts a baked craft figure together from its export and its full-size pictures, on the sky, for review.
void makePreview(const Arguments& arguments) {
    require(arguments.size() == 2 || arguments.size() == 3,
            "usage: craft-preview OUT.png FIGURE_FOLDER [SKIPPED_KEY_VALUE]");
    const std::string folder = arguments[1] + "/";
    // value() throws when the file cannot be read, and runProgram turns that into a message and
    // status 1.
    const auto skeleton = nlohmann::json::parse(disk::read(folder + "export/skeleton.json").value());
    const Picture figure = composeFigure(
        skeleton, {1400, 1400},
        [&](const std::string& name) { return Picture::load(folder + "images_hd/" + name + ".png"); },
        arguments.size() == 3 ? arguments[2] : "");
    // The background is painted first, on a second picture, so that it shows wherever the figure
    // is transparent.
    Picture sheet(figure.size());
    cairo_set_source_rgb(sheet.context(), 0.74, 0.9, 1);
    cairo_paint(sheet.context());
    sheet.draw(figure, figure.bounds());
    disk::replace(arguments[0], sheet.encodePng());
}

}  // namespace
}  // namespace tolvo::baker

int main(int argc, char** argv) {
    return tolvo::baker::runProgram(argc, argv, tolvo::baker::makePreview);
}
