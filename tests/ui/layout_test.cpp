/*
 * Checks how a layout file becomes display objects: the settings in a layer's name, the stacking
 * of layers, buttons made from groups, error messages and the reuse of decoded layouts. Most cases
 * write a small layout as JSON, decode it and load it onto the stage with the pictures of a
 * shipped layout, then inspect the nodes. The last one checks the arithmetic that spreads cells
 * over pages.
 */
#include "ui/layout/layout.h"

#include <gmock/gmock.h>

#include "engine/files/files.h"
#include "foundation/graphics/display_ext.h"
#include "tests/ui/support/ui_test.h"
#include "ui/components/button.h"
#include "ui/layout/psd_ui_manager.h"

namespace tolvo::ui {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A layer 200 by 100 whose key is its name up to the first ";".
std::string layer(const std::string& name, int order = 0, const char* picture = "square1") {
    // The doubled braces come out as single ones. Unless the name says otherwise, the layer is
    // centred on (300, 400).
    return fmt::format(R"({{"name":"{}","key":"{}","order":{},"type":"{}","x":300,"y":400,"width":200,"height":100}})",
                       name, name.substr(0, name.find(';')), order, picture);
}

std::string group(const std::string& name, const std::string& children) {
    return fmt::format(R"({{"name":"{}","key":"{}","isGroup":true,"children":[{}]}})", name,
                       name.substr(0, name.find(';')), children);
}

class LayoutTest : public UiTest {
protected:
    /// Builds the layers with the pictures of a shipped layout.
    static LayoutNode& build(const std::string& layers) {
        // The text goes through a real file, so that errors can name it. The loader is a
        // temporary; the node it returns stays on the stage.
        const FilePath file{"made.json", BaseDir::Temporary};
        EXPECT_TRUE(files().write(file, R"({"contentWidth":2048,"contentHeight":1000,"layout":[)" + layers + "]}"));
        return PSDLoader("select", std::make_shared<PsdLayout>(decodeLayout(file))).createLayoutNode(stage());
    }
};

TEST_F(LayoutTest, ALayersNameSaysWhereItGoes) {
    const auto box = [](Vec2 center) { return Bounds::around(center, {200, 100}); };
    // A background keeps its shape and covers the safe area, reaching past it on one side.
    const double cover = std::max(screen().RW / 200, screen().AH / 100);
    // Positions are anchored on a canvas of 2048 by 1000. At the bottom, y = 400 lies 1000 - 400 =
    // 600 above the edge; at the right, x = 300 lies 2048 - 300 = 1748 inside it. Of two anchors
    // the later one counts, and parts without a usable key are passed over. A reference takes the
    // size of its picture, and a placeholder is a point without size.
    const std::pair<const char*, Bounds> cases[] = {
        {"a", box({300, 400})},
        {"a;anchor=l,b", box({screen().L + 300, screen().B - 600})},
        {"a;anchor=L;;junk;=x;anchor=R,T=L", box({screen().R - 1748, screen().T + 400})},
        {"a;offsetX=-5;offsetY=2.5;flipX=1", box({295, 402.5})},
        {"a;ref=home.psd,sun", Bounds::around({300, 400}, {600, 600})},
        {"a;rect=ff0000;bkg=1", SCREEN_BOUNDS()},
        {"a;bkg=1", Bounds::around(screen().center(), Size{200, 100} * cover)},
        {"a;placeholder=1", {300, 400, 300, 400}},
    };
    for (const auto& [name, bounds] : cases) {
        EXPECT_EQ(build(layer(name)).getChild("a")->contentBounds(), bounds) << name;
    }
}

TEST_F(LayoutTest, LayersAreStackedSkippedHiddenAndNeverLeftOnTheStage) {
    const int before = stage().numChildren();
    // A higher order lies further back, so 5 comes first among the children. The second "back"
    // repeats a key and is dropped. "gone" is skipped before its children are looked at, otherwise
    // the missing picture would throw.
    const LayoutNode& root =
        build(layer("front", -1) + "," + layer("back", 5) + "," + layer("back;rect=000000", 4) + "," +
              group("gone;load=0", layer("x", 0, "missing")) + "," + group("hidden;hide=1", layer("inner")));
    std::vector<std::string> names;
    for (const DisplayObject* child : root.children()) names.push_back(child->name);
    EXPECT_EQ(names, (std::vector<std::string>{"back", "hidden", "front"}));
    EXPECT_EQ(layerInfo(*root.getChild("back")).filePath, "assets/psd/select/images/square1.png");
    EXPECT_EQ(stage().numChildren(), before + 1);
    EXPECT_FALSE(root.getChild("hidden")->isVisible);
    EXPECT_TRUE(dynamic_cast<LayoutNode&>(*root.getChild("hidden")).getChild("inner"));
    EXPECT_EQ(root.getChild("gone"), nullptr);
}

TEST_F(LayoutTest, AGroupButtonShrinksAboutItsCentreAndAHiddenRectangleTakesTouches) {
    const LayoutNode& root = build(group("go;button=1", layer("area;rect=ff000080;hide=1;hit=1")));
    DisplayObject& button = *root.getChild("go");
    int releases = 0;
    PsdUiManager::addButtonEvent(button, ButtonPhase::Release, [&] { ++releases; });
    // The touch is 90 units from the centre. Pressed, the button shrinks by 0.96 to 192 by 96 and
    // still reaches 96 units out, so the finger remains inside for the release.
    sim::down({390, 400});
    EXPECT_EQ(button.contentBounds(), Bounds::around({300, 400}, {192, 96}));
    sim::up({390, 400});
    EXPECT_EQ(releases, 1);
}

TEST_F(LayoutTest, ABadLayoutNamesItsFileAndLayerAndLeavesNothing) {
    const int before = stage().numChildren();
    // Mistakes in the text are reported with the file that was decoded; a missing picture shows up
    // only while loading and is reported with the layout whose pictures are used.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name":"bad","x":1,"y":1,"width":1,"height":1})", "made.json"},
        {R"({"name":"bad","key":"bad","x":"1"})", "made.json"},
        {layer("bad;rect=red"), "made.json"},
        {layer("bad;offsetX=far"), "made.json"},
        {layer("bad", 0, "missing"), "select/layout.json"},
    };
    for (const auto& [source, file] : cases) {
        // The bad layer sits in a group behind a good one, so whatever was already built has to be
        // taken down again. The pattern leaves the closing quote off because the quoted name may
        // go on with its settings.
        EXPECT_THAT([&] { build(layer("good") + "," + group("outer", source)); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(file), HasSubstr("\"bad"))));
    }
    EXPECT_THAT([] { PsdUiManager(stage(), "none"); }, ThrowsMessage<Error>(HasSubstr("none/layout.json")));
    EXPECT_EQ(stage().numChildren(), before);
}

TEST_F(LayoutTest, ALayoutOnScreenIsDecodedOnceExceptInDeveloperMode) {
    // Each call makes a manager of its own, so equal layers mean that both used the same decoded
    // layout.
    const auto roadOf = [] { return layerInfo(PsdUiManager(stage(), "select").getChild({"select", "road"})).layer; };
    EXPECT_EQ(roadOf(), roadOf());
    APP().config.testMode = true;
    EXPECT_NE(roadOf(), roadOf());

    const PsdUiManager manager(stage(), "select");
    EXPECT_EQ(manager.clone(stage(), {"select", "cloud"}).contentBounds(),
              manager.getChild({"select", "cloud"}).contentBounds());
    // The message names the layout and the key that was not found.
    EXPECT_THAT([&] { manager.getChild({"select", "sea"}); }, ThrowsMessage<Error>("select: sea not found!!!"));
}

TEST_F(LayoutTest, CellsRunRowByRowOntoFurtherPages) {
    // The area of 400 by 400 gives cells of 100 by 200, of which nine tenths are used: 90 by 180.
    // Index 4 starts the second row at (150, 300). A page holds 8 cells, so index 9 is the second
    // cell of the next page: 250 + 1000 = 1250.
    const auto cells = layoutSetting({.row = 2, .column = 4, .area = {100, 0, 500, 400}, .moveW = 1000}, 10);
    ASSERT_EQ(cells.size(), 10U);
    EXPECT_EQ(cells[4], Bounds::around({150, 300}, {90, 180}));
    EXPECT_EQ(cells[9].center(), (Vec2{1250, 100}));
}

}  // namespace
}  // namespace tolvo::ui
