/*
 * Turns skeletons into part layouts and checks the place, name and order of the parts. The first
 * tests build a two-bone skeleton in memory, so that each case sets its own pose; the last one
 * decodes the kite's file, which the fixture has planted. Heights and angles change sign on the
 * way, because the file counts y upward and the screen downward.
 */
#include <gmock/gmock.h>

#include "craft/cut_layout.h"
#include "craft/spine_json.h"
#include "tests/craft/support/craft_test.h"

namespace tolvo::craft {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A skeleton with one bone under the root, and one slot on it showing a picture 10 by 20.
std::vector<PartLayout> layoutOf(BonePose bone, BonePose offset, std::string slotName = "name_part") {
    // `parent` and `bone` are indexes into the list of bones, so the root has to come first: the
    // arm hangs on bone 0 and the slot on bone 1.
    auto data = std::make_shared<SkeletonData>();
    data->bones = {{.name = "root"}, {.name = "arm", .parent = 0, .setup = bone}};
    data->slots = {{.name = std::move(slotName),
                    .bone = 1,
                    .attachments = {{.key = "part", .name = "part-image", .offset = offset, .size = {10, 20}}},
                    .attachment = 0}};
    Skeleton skeleton(data);
    return partLayoutsOf(skeleton);
}

TEST(PartLayouts, FollowTheBoneIntoScreenTerms) {
    struct Case {
        const char* what;
        BonePose bone;
        BonePose offset;
        double x, y, xScale, yScale, rotation;
    };
    // With the picture turned by 90, its width runs along the bone's y axis and its height along
    // x, so a bone scale of (2, 1) comes out as (1, 2). A mirror in x sends the place 10 to -10
    // and cancels the sign change of the angle, so 20 stays 20.
    const Case cases[] = {
        {"an offset up the file is a place up the screen", {}, {.position = {0, 100}}, 0, -100, 1, 1, 0},
        {"a turned bone turns the picture clockwise on screen", {.rotation = 30}, {}, 0, 0, 1, 1, -30},
        {"a picture at a right angle takes the bone's scales across",
         {.scale = {2, 1}},
         {.rotation = 90},
         0,
         0,
         1,
         2,
         -90},
        {"so does one at 270", {.scale = {2, 1}}, {.rotation = 270}, 0, 0, 1, 2, -270},
        {"a bone mirrored in x mirrors the picture and its turn",
         {.scale = {-1, 1}},
         {.position = {10, 0}, .rotation = 20},
         -10,
         0,
         -1,
         1,
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PartLayout> images = layoutOf(c.bone, c.offset);
        ASSERT_EQ(images.size(), 1u);
        const PartLayout& part = images[0];
        EXPECT_NEAR(part.x, c.x, 1e-9);
        EXPECT_NEAR(part.y, c.y, 1e-9);
        EXPECT_NEAR(part.xScale, c.xScale, 1e-9);
        EXPECT_NEAR(part.yScale, c.yScale, 1e-9);
        EXPECT_NEAR(part.rotation, c.rotation, 1e-9);
        // The size stays that of the attachment whatever the bone does; its scale is told in
        // `xScale` and `yScale`.
        EXPECT_EQ(part.width, 10);
        EXPECT_EQ(part.height, 20);
        EXPECT_EQ(part.imageName, "part-image");
    }
}

TEST(PartLayouts, NameThePartByItsSettingOrElseItsSlot) {
    EXPECT_EQ(layoutOf({}, {}, "name_wing_material_4").at(0).name, "wing");
    EXPECT_EQ(layoutOf({}, {}, "wing_left").at(0).name, "wing_left");
}

class SkeletonExport : public CraftTest {};

TEST_F(SkeletonExport, DecodesIntoRecordsInDrawOrderWithTheSlotsPlaces) {
    const SkeletonLayout figure = spine_json::decode(figureFile("export/skeleton.json"));
    // The third slot shows nothing and leaves a gap.
    EXPECT_THAT(figure.images,
                ElementsAre(Field(&PartLayout::id, 1), Field(&PartLayout::id, 2), Field(&PartLayout::id, 4),
                            Field(&PartLayout::id, 5), Field(&PartLayout::id, 6)));
    // Index 2 is the fourth slot, since the third has no picture. Its angle of 90 in the file
    // reads -90 here, and the tail's y of -40 reads 40.
    const PartLayout& bow = figure.images[2];
    EXPECT_EQ(bow.name, "bow");
    EXPECT_DOUBLE_EQ(bow.x, 40);
    EXPECT_DOUBLE_EQ(bow.rotation, -90);
    EXPECT_DOUBLE_EQ(figure.images[1].y, 40);
    EXPECT_EQ(figure.setting.valueByKey("sail", "order"), "10");

    const CutLayout layout(figureFile("export/skeleton.json"));
    EXPECT_EQ(layout.getImageName("tail"), "tail");
    // A slot without a picture has no record to find, just like a name that never occurred.
    EXPECT_EQ(layout.getInfoByUniqueName("empty"), nullptr);
    EXPECT_EQ(layout.getImageName("nothing"), std::nullopt);
}

}  // namespace
}  // namespace tolvo::craft
