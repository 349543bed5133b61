/*
 * Lays pictures out in a grid of equal cells, row by row in the order of the arguments, and writes
 * them as one PNG. makeSheet sizes and paints the sheet, then has drawCell add each picture and
 * its caption through the sheet's one cairo context. The output is replaced only after the last
 * cell, so an error on the way leaves the old sheet.
 */
#include <filesystem>

#include "tools/baker/art/picture.h"
#include "tools/baker/programs/program.h"
#include "tools/disk/disk.h"

namespace tolvo::baker {
namespace {

constexpr double kMargin = 8;
constexpr double kCaptionHeight = 18;
constexpr double kFontSize = 13;

/// Pictures that share one file name, such as the cars' thumbnails, are told apart by their folders.
std::string captionOf(const std::filesystem::path& file, bool byFolder) {
    // For "red/thumb.png" the folder gives "red" and the stem gives "thumb".
    return byFolder ? file.parent_path().filename() : file.stem();
}

void drawCell(Picture& sheet, const Bounds& cell, const Picture& picture, const std::string& caption) {
    Bounds room = cell.grown(-kMargin);
    room.yMax -= kCaptionHeight;
    sheet.draw(picture, fitted(picture.size(), room));

    cairo_t* context = sheet.context();
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, kFontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(context, caption.c_str(), &extents);
    cairo_set_source_rgb(context, 0.18, 0.21, 0.28);
    // Text starts at the current point, so it begins half its width left of the centre; y is the
    // baseline.
    cairo_move_to(context, cell.center().x - extents.width / 2, cell.yMax - kMargin);
    cairo_show_text(context, caption.c_str());
    // Showing text leaves a current point behind, which the next cell must not inherit.
    cairo_new_path(context);
}

void makeSheet(const Arguments& arguments) {
    // More than three means at least one picture, which front() and back() below need.
    require(arguments.size() > 3, "usage: contact-sheet OUT.png COLUMNS CELL_WIDTHxCELL_HEIGHT PICTURE.png...");
    const int columns = std::stoi(arguments[1]);
    const auto cellSize = split(arguments[2], 'x');
    const Size cell{std::stod(cellSize.front()), std::stod(cellSize.back())};
    require(columns > 0, "a sheet needs a column");
    const std::vector<std::filesystem::path> files(arguments.begin() + 3, arguments.end());
    const int count = static_cast<int>(files.size());
    const bool byFolder = files.front().filename() == files.back().filename();

    // The 1.0 keeps the division from dropping the last, partly filled row: 7 pictures in 3
    // columns need 3 rows, not 2.
    Picture sheet(Size{cell.width * columns, cell.height * std::ceil(1.0 * count / columns)});
    cairo_set_source_rgb(sheet.context(), 0.86, 0.94, 1);
    cairo_paint(sheet.context());
    for (int index = 0; index < count; ++index) {
        const auto [row, column] = std::div(index, columns);
        const Vec2 center{(column + 0.5) * cell.width, (row + 0.5) * cell.height};
        drawCell(sheet, Bounds::around(center, cell), Picture::load(files[index]), captionOf(files[index], byFolder));
    }
    disk::replace(arguments[0], sheet.encodePng());
}

}  // namespace
}  // namespace tolvo::baker

int main(int argc, char** argv) {
    return tolvo::baker::runProgram(argc, argv, tolvo::baker::makeSheet);
}
