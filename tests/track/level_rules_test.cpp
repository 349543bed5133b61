/*
 * Checks the rules by which a level is read and built: turning XML into items, merging a piece's
 * default scripts with the level's, snapping, keeping a box in view, and adding quads to a mesh.
 * The tests share no state; each hands values to a function and compares what comes back. The two
 * tests of the level file build their XML with levelOf() and itemWith().
 */
#include <gmock/gmock.h>

#include "engine/display/mesh.h"
#include "engine/files/xml.h"
#include "tests/engine/support/engine_test.h"
#include "track/build/boundary.h"
#include "track/level/build_rules.h"
#include "track/level/properties.h"
#include "track/level/xml_loader.h"

namespace tolvo::track {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// The <Note/> elements stand among the layers and among the items, and must be counted as neither.
LevelFile levelOf(const std::string& items) {
    return readLevelFile(parseXml("<L><Ls><Note/><Layer><Is><Note/>" + items + "</Is></Layer></Ls></L>", "test"));
}

// The given fields come before the regular ones, so an element passed in here precedes the good
// one of the same name. The test of the error messages relies on its being noticed all the same.
std::string itemWith(const std::string& fields) {
    return "<Item>" + fields +
           "<asset_name>a\\b\\kuai-10</asset_name><Scale><a>-1</a><b>2</b></Scale><Position><a>3</a><b>4.5</b></"
           "Position>"
           "<Rotation>6</Rotation><FlipHorizontally>false</FlipHorizontally><FlipVertically>yes</FlipVertically></"
           "Item>";
}

TEST(LevelFile, ReadsItemsByNameAndTheirPartsByPosition) {
    const LevelFile level = levelOf(itemWith("") + itemWith(R"(<Fixed>no</Fixed><CustomProperties>
        <P n="onLoad" t="string"><s>first</s></P><P n="onLoad" t="string"><s>second</s></P>
        <P n="onRoleCollied" t="string"><s/></P><P n="onLeave" t="string"><s>unread</s></P></CustomProperties>)"));

    ASSERT_EQ(level.layers.size(), 1);
    ASSERT_EQ(level.layers[0].size(), 2);
    const LevelItem& item = level.layers[0][0];
    // The name is what follows the last backslash of the asset path.
    EXPECT_EQ(item.name, "kuai-10");
    // An item without <Fixed> counts as fixed, and "yes" is read as true.
    EXPECT_TRUE(item.isFixed && !item.flipX && item.flipY && item.actions.empty());
    EXPECT_EQ(item.scale, (Vec2{-1, 2}));
    EXPECT_EQ(item.position, (Vec2{3, 4.5}));
    EXPECT_EQ(item.rotation, 6);
    EXPECT_FALSE(level.layers[0][1].isFixed);
    // Of two scripts for one event the first counts. An empty script is kept as an empty string,
    // because it has a meaning of its own: it removes the piece's default. The onLeave script is
    // not taken up.
    EXPECT_THAT(level.layers[0][1].actions, ElementsAre(Pair("onLoad", "first"), Pair("onRoleCollied", "")));
}

TEST(LevelFile, SaysWhatIsWrongWithAnItem) {
    EXPECT_THAT([] { levelOf("<Item/>"); }, ThrowsMessage<Error>(HasSubstr("asset_name")));
    EXPECT_THAT([] { levelOf(itemWith("<Scale><a>1</a></Scale>")); }, ThrowsMessage<Error>(HasSubstr("Scale")));
    EXPECT_THAT([] { levelOf(itemWith("<Rotation>left</Rotation>")); }, ThrowsMessage<Error>(HasSubstr("left")));
}

TEST(PieceScripts, ALevelReplacesRemovesOrKeepsEachDefault) {
    EXPECT_THAT(scriptsFor("props-9"), ElementsAre(Pair("onRoleCollied", "stop")));
    EXPECT_THAT(scriptsFor("prop-ci-1", {{"onLoad", "mine"}}),
                ElementsAre(Pair("onLoad", "mine"), Pair("onRoleCollied", "dead")));
    // The empty script takes the default onLoad away and leaves the other event alone.
    EXPECT_THAT(scriptsFor("prop-ci-1", {{"onLoad", ""}}), ElementsAre(Pair("onRoleCollied", "dead")));
    EXPECT_THAT(scriptsFor("kuai-2", {{"onLoad", "mine"}}), ElementsAre(Pair("onLoad", "mine")));
}

TEST(Snapping, BlocksGoToTheNearestLinesAndPropsStay) {
    // Lines are 50 apart, and a value halfway between two goes to the lower one: 75 to 50, -25 to
    // -50, while 75.5 goes to 100. A position as far out as -1e9 is left as it is, y included,
    // although 10 would otherwise go to 0.
    const std::pair<Vec2, Vec2> cases[] = {
        {{75, 75}, {50, 50}}, {{75.5, 75.5}, {100, 100}}, {{-25, -24}, {-50, 0}}, {{-1e9, 10}, {-1e9, 10}}};
    for (const auto& [dropped, resting] : cases) {
        EXPECT_EQ(restingPosition("kuai-2", dropped), resting);
        EXPECT_EQ(restingPosition("props-2", dropped), dropped);
    }
    EXPECT_TRUE(alignsLevel("kuai-14") && !alignsLevel("kuai-40-snow") && !alignsLevel("prop-w1"));
}

TEST(Boundary, NeverLeavesTheViewAndMayAlwaysComeBack) {
    constexpr Bounds kView{0, 0, 1000, 800};
    constexpr Bounds kInside{100, 100, 300, 200};
    // Moved by -300 the box's right edge is at 0, and by 700 its upper edge is at 800: touching
    // the view's edge is still allowed. One unit more refuses x alone, and y still moves.
    EXPECT_EQ(limitMove({-300, 700}, kInside, kView, AtLimit::Refuse), (Vec2{-300, 700}));
    EXPECT_EQ(limitMove({-301, 50}, kInside, kView, AtLimit::Refuse), (Vec2{0, 50}));
    // Snapping shortens the move until the box just touches: 100 + 900 = 1000 on x, 200 - 200 = 0
    // on y.
    EXPECT_EQ(limitMove({2000, -2000}, kInside, kView, AtLimit::Snap), (Vec2{900, -200}));
    // The box is already outside, to the right and above. Moving left brings it nearer and is
    // allowed; moving further up is refused.
    EXPECT_EQ(limitMove({-10, -10}, {2000, -500, 2100, -400}, kView, AtLimit::Refuse), (Vec2{-10, 0}));

    // The result agrees with bringing the far box's edges in by the view's size: -1500 + 1000 =
    // -500 on the left, 1100 - 800 = 300 below. On the right 1200 - 1000 = 200 lies within
    // kInside, so 300 stays.
    EXPECT_EQ(expandedBoundary(kInside, {-1500, 0, 1200, 1100}, kView), (Bounds{-500, 100, 300, 300}));
    // 30 past the left edge, and 820 - 800 = 20 past the lower one.
    EXPECT_EQ(overhang({-30, 700, 100, 820}, kView), (Vec2{-30, 20}));
    EXPECT_EQ(overhang({-30, 0, 1100, 10}, kView), Vec2{}) << "too wide to bring into view";
}

TEST(LevelMesh, AQuadFollowsThoseBeforeIt) {
    MeshData mesh;
    genVertices({0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1}, mesh);
    genVertices({10, 20, 30, 60}, {50, 0, 100, 25}, {100, 50}, mesh);
    // The first quad uses vertices 0 to 3 and six indices, so the second one's indices must start
    // at 4.
    EXPECT_THAT(std::span(mesh.indices).subspan(6), ElementsAre(4, 5, 6, 4, 6, 7));
    EXPECT_EQ(mesh.vertices[4], (Vec2{10, 60}));
    // Texture coordinates are divided by the sheet's size: 50 / 100 and 25 / 50. Vertex 4 is the
    // lower left corner and vertex 6 the upper right.
    EXPECT_EQ(mesh.uvs[4], (Vec2{0.5, 0.5}));
    EXPECT_EQ(mesh.uvs[6], (Vec2{1, 0}));
}

}  // namespace
}  // namespace tolvo::track
