/*
 * Tests the order of children in a group and the bounds it works out from them. Expected bounds
 * are in content coordinates, after the group's own position, scale and rotation.
 */
#include "engine/display/display.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

using GroupTest = EngineTest;

TEST_F(GroupTest, InsertingAtAnIndexGoesBeforeTheChildNowThere) {
    // The index is read before the child leaves its old place: "a" to 2 goes before "c" and gives
    // bac. An index past the end appends.
    const std::vector<std::tuple<int, int, std::string>> cases{
        {0, 2, "bac"}, {2, 0, "cab"}, {1, 1, "abc"}, {0, 99, "bca"}};
    for (const auto& [child, index, expected] : cases) {
        Group& group = display::newGroup(stage());
        for (const char* name : {"a", "b", "c"}) display::newGroup(group).name = name;
        group.insert(index, group.child(child));
        EXPECT_EQ(group.child(0).name + group.child(1).name + group.child(2).name, expected);
        // A group can't go into its own child, as that would close a circle.
        EXPECT_THROW(group.child(0).asGroup()->insert(group), Error);
    }
}

TEST_F(GroupTest, ContentBoundsCountHiddenChildrenAndSkipEmptyGroups) {
    Group& group = display::newGroup(stage());
    display::newRect(group, {0, 0}, {100, 40}).isVisible = false;
    Rect& faded = display::newRect(group, {100, 0}, {20, 100});
    faded.setAlpha(0);
    faded.setAnchor({0, 1});
    display::newGroup(group).setPosition({5000, 5000});
    group.setPosition({1000, 1000});
    group.setScale(2);
    // In the group, the centred first rectangle spans x -50 to 50 and y -20 to 20, the faded one x
    // 100 to 120 and y -100 to 0. Together that is -50, -100 to 120, 20, then doubled and moved by
    // 1000.
    EXPECT_EQ(group.contentBounds(), (Bounds{900, 800, 1240, 1040}));

    group.setRotation(90);
    EXPECT_NEAR(distance(faded.localToContent(), {1000, 1200}), 0, 1e-9);
    EXPECT_NEAR(distance(group.contentToLocal({1000, 1200}), {100, 0}), 0, 1e-9);
    // The quarter turn swaps the sides, so the width is now 120 x 2.
    EXPECT_NEAR(group.contentWidth(), 240, 1e-9);
    // The size stays in the group's own units, untouched by scale and rotation.
    EXPECT_EQ(group.size(), (Size{170, 120}));
}

}  // namespace
}  // namespace tolvo
