/*
 * Paints one level into a picture file, if wanted with the paths that cars took through it. The
 * level is built into a temporary group on the stage, framed and drawn over there, then scaled
 * down, captured and removed.
 */
#include "engine/display/capture.h"
#include "engine/display/display.h"
#include "foundation/config/app.h"
#include "foundation/graphics/mod_color.h"
#include "tests/engine/support/engine_test.h"
#include "tests/journeys/support/solution.h"
#include "track/level/xml_loader.h"

namespace tolvo::play {
namespace {

/// Pixels a unit, on the desktop.
constexpr double kScale = 0.1;
constexpr double kMargin = 300;
constexpr double kRulerStep = 1000;
constexpr const char* kPathColors[] = {"#ef4b45", "#3569d6", "#2f3547"};

void drawRuler(Group& sheet, const Bounds& area) {
    for (double x = 0; x < area.xMax; x += kRulerStep) {
        display::newText(sheet, fmt::format("{}", x), {x, area.yMax - kMargin / 2}, 140).fillColor =
            hexColor("#2f3547");
    }
}

void drawPath(Group& sheet, const std::vector<Vec2>& path, const Bounds& area, Color color) {
    constexpr std::size_t kFramesADot = 3;
    // Dots go to frames 0, 3, 6 and so on. Places outside the area are skipped, or a car that fell
    // far would stretch the sheet.
    for (std::size_t frame = 0; frame < path.size(); frame += kFramesADot) {
        if (area.contains(path[frame])) display::newCircle(sheet, path[frame], 16).fillColor = color;
    }
}

}  // namespace

void saveOverview(int levelNumber, const std::vector<Run>& runs) {
    Group& sheet = display::newGroup(stage());
    const std::string& name = APP().config.game.levelSetting.at(levelNumber - 1);
    auto loader = track::TrackLevelLoader::loadWithFile(track::TrackLevelLoader::pathOf(name + ".xml"));
    // Shifted by the origin, the level lies in the coordinates of its file, which are those of
    // Run::path.
    loader.createLevel(sheet).translate(-loader.origin());

    // Measured before the sky, ruler and paths are added, so that they do not count towards the
    // size.
    const Bounds area = sheet.localBounds().grown(kMargin);
    Rect& sky = display::newRect(sheet, area.center(), area.size());
    sky.fillColor = hexColor("#bce6fe");
    sky.toBack();
    if (!runs.empty()) drawRuler(sheet, area);
    for (std::size_t index = 0; index < runs.size(); ++index) {
        // A fourth run gets the first colour again.
        drawPath(sheet, runs[index].path, area, hexColor(kPathColors[index % std::size(kPathColors)]));
    }

    sheet.setScale(kScale);
    savePicture(fmt::format("level-{}{}", levelNumber, runs.empty() ? "" : "-runs"), display::capturePixels(sheet));
    sheet.removeSelf();
}

}  // namespace tolvo::play
