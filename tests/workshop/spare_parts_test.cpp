#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "tests/car/support/car_test.h"
#include "tests/car/support/sample_build.h"
#include "tests/level_doc/authored_levels.h"
#include "workshop/palettes/editor_layers.h"
#include "workshop/palettes/size_controls.h"
#include "workshop/rules/rules_change_anchor.h"

// The parts of the workshop that its screen does not use.
namespace tolvo::workshop {
namespace {

using SpareParts = car::CarTest;

TEST_F(SpareParts, TheSimplerRulesPutWheelsBehindAndJudgeABrickByItsCells) {
    Workbench bench;
    bench.sndMgr.init();
    bench.buildGroup = display::newGroup(stage());
    bench.toolbarGroup = display::newRect(stage(), {screen().CX, 2500}, {screen().RW, 488});
    const Handle<car::Piece> brick = car::addBrick(*bench.buildGroup, "blocks-block-red-1", {48, 20});
    car::Piece& wheel = car::addLoosePiece(*bench.buildGroup, "equips-tire-1-3", brick->position(), 0.4);
    ChangeAnchorRules rules(bench);

    rules.begin(*brick, {});
    rules.checkOrder(*brick);
    EXPECT_EQ(bench.pieces(), (std::vector{&wheel, brick.get()}));

    rules.move(*brick, {0, 20});
    EXPECT_EQ(brick->alpha(), 1) << "its box is in the palette, but none of its cells";
    rules.move(*brick, {0, 30});
    rules.ended(*brick, {});
    EXPECT_FALSE(brick) << "the last move decides, not the lift";
}

TEST_F(SpareParts, AnUprightSliderFollowsOneFingerWithinItsTrack) {
    Slider& slider = createSlider(stage());
    slider.setPosition(screen().center());
    std::string heard;
    for (const char* event : {"press", "move", "release"}) {
        slider.registerEvent(event, [&heard, event](Slider&) { heard += *event; });
    }
    EXPECT_THROW(slider.triggerEvent("tap"), Error);

    const Vec2 grabbed = screen().center() + Vec2{0, 30};
    sim::down(grabbed);
    sim::drag(grabbed, grabbed - Vec2{0, 200}, 2, 2);
    sim::moveTo(grabbed + Vec2{300, 141});
    EXPECT_DOUBLE_EQ(slider.value(), 0.75);
    sim::moveTo(grabbed + Vec2{0, 900});
    sim::moveTo(grabbed + Vec2{0, 950});
    sim::cancel();
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(heard, "pmmr");
}

class EditorLayers : public level_doc::AuthoredLevels {
    car::LockTable lockTable_;
};

TEST_F(EditorLayers, ALayoutsSpritesBecomeCardsAndTheLayoutGoes) {
    const std::string folder = "assets/levels/blocks/";
    plant(folder + "sprites/toys.png", encodePng(Bitmap(60, 10, {255, 0, 0, 255})));
    plant(folder + "sprites/toys.sprites", baker::spriteDocumentText(document));
    const std::vector<level_doc::NodeInfo> nodes{{sprite("equips-tire-1-3", {.texture = {.position = {100, 0}}})},
                                                 {sprite("equips-tire-2-3", {.texture = {.position = {400, 0}}})}};
    plant(folder + "layout2.level", baker::levelText({.layers = {{{"MAIN_LAYER"}, nodes}}}));
    const int objects = stage().numChildren();

    const PaletteLayer& layer = loadBlocksLayout(stage(), "2");
    ASSERT_EQ(layer.cards().size(), 2U);
    EXPECT_EQ(layer.cards()[1]->name, "equips-tire-2-3");
    EXPECT_EQ(layer.cards()[1]->contentBounds(), Bounds::around({150, 0}, {120, 120}));
    EXPECT_EQ(stage().numChildren(), objects + 1);
    EXPECT_THROW(loadAllWheels(stage()), Error);
}

}  // namespace
}  // namespace tolvo::workshop
