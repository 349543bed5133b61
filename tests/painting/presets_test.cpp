/*
 * Checks the table of brush presets: that their pictures exist, what loading one over another
 * leaves behind, how small each may get, and that a stroke with each leaves enough paint. The
 * first tests read settings only, through one `brush` that keeps its state from load to load. The
 * last one paints and also saves a picture for each preset.
 */
#include <filesystem>

#include "engine/files/files.h"
#include "painting/base_canvas.h"
#include "painting/brush_presets.h"
#include "tests/painting/support/painting_test.h"

namespace tolvo::painting {
namespace {

class PresetsTest : public PaintingTest {
protected:
    BaseBrush brush;

    void load(std::string_view name) { brush.loadPreset(brushes::preset(name).value()); }
};

TEST_F(PresetsTest, EveryPresetStampsPicturesThatShip) {
    EXPECT_EQ(brushes::presetNames().size(), 30U);
    for (const std::string_view name : brushes::presetNames()) {
        // The preset is held by name because the loop below refers into its list of fills; a
        // temporary could be gone before the loop runs.
        const BrushPreset preset = brushes::preset(name).value();
        EXPECT_GT(preset.size.value() * preset.spacing.value(), 0) << name;
        for (const std::string& fill : preset.fillPaint.value()) {
            EXPECT_TRUE(files().exists(FilePath{fill})) << name << ": " << fill;
        }
    }
    EXPECT_EQ(brushes::preset("brush99"), std::nullopt);
    EXPECT_TRUE(brushes::preset("default")->fillPaint->empty());
}

TEST_F(PresetsTest, APresetKeepsTheSettingsItLeavesOut) {
    load("brush04");
    EXPECT_FALSE(brush.randomDirection || brush.trackDirection || brush.alphaChange);
    EXPECT_EQ(brush.size, 75);
    EXPECT_DOUBLE_EQ(brush.getDistance(), 3.75);

    load("brush_3lines");
    load("brush04");
    // Both flags were false after "brush04" alone, so they are true here only because
    // "brush_3lines" was loaded before it. The order of the loads matters.
    EXPECT_TRUE(brush.trackDirection && brush.alphaChange);
    EXPECT_EQ(brush.alphaValue, 0.9);
    EXPECT_EQ(brush.totalAlpha, 0.9);
    EXPECT_EQ(brush.minimalSize, 1);
    EXPECT_EQ(brush.previewType, BrushPreview::Line);

    load("brush_circles");
    load("ps1");
    EXPECT_EQ(brush.totalAlpha, 0.6);
}

TEST_F(PresetsTest, ALargePatternHasASmallestSize) {
    load("brush13");
    brush.setSize(10);
    EXPECT_EQ(brush.size, 60);
    load("brush_circles");
    // The least size binds a change by scale as it does one by `setSize`.
    brush.setSizeScale(0.2);
    EXPECT_EQ(brush.size, 100);
    load("default");
    EXPECT_DOUBLE_EQ(brush.getDistance(), 5.4);
    EXPECT_EQ(brush.totalAlpha, 0.92);
}

/// A wave across a card, painted by a finger with each preset in its turn. The pictures make the brushes' sheet.
TEST_F(PresetsTest, EveryPresetPaintsAStroke) {
    constexpr const char* kColours[] = {"#ef4b45ff", "#3569d6ff", "#5cc84eff", "#9466e0ff", "#ff7a38ff", "#38b6f2ff"};
    const std::string folder = Folders::standard().resources + "/screenshots/brushes";
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const std::string_view name : brushes::presetNames()) {
        // A new brush for each preset, unlike the fixture's, so that no setting carries over from
        // the preset before.
        BaseBrush tip;
        tip.loadPreset(brushes::preset(name).value());
        tip.setColor(kColours[index++ % std::size(kColours)]);
        BaseCanvas& canvas = stage().add<BaseCanvas>(Size{900, 420}, tip);
        canvas.setPosition(kMiddle);
        std::vector<Vec2> wave;
        // 56 points, 12 apart. The angle runs from -3 to 3 radians, almost a full wave, and its
        // height of 90 either way stays well inside the canvas of 900 by 420.
        for (int x = -330; x <= 330; x += 12) {
            wave.push_back(kMiddle + Vec2{1.0 * x, 90 * std::sin(x / 110.0)});
        }
        stroke(wave);
        const Picture picture = pictureOf(canvas);
        const auto painted = std::ranges::count_if(picture.pixels.pixels, [](Pixel pixel) { return pixel.a > 40; });
        // In square units, at whatever pixels to a unit the screen has.
        const double density = picture.pixels.width / picture.bounds.width();
        // At 2 pixels to a unit, 24000 painted pixels count as 6000 square units.
        EXPECT_GT(static_cast<double>(painted) / (density * density), 5000) << name;
        savePicture(fmt::format("brushes/{}", name), picture.pixels);
        // Removed before the next canvas is added in the same place, so that two never lie under
        // one stroke.
        canvas.removeSelf();
    }
}

}  // namespace
}  // namespace tolvo::painting
