/*
 * Writes small levels with the baker's writer, loads them, and compares the resulting tree,
 * bodies, joints and console text with what the records asked for. `play` plants the sprite
 * document and the level, lets go of the level held before and loads the new one, so a sprite
 * reference taken earlier is dead after the next `play`. Gravity is zero until a level brings its
 * own, so a resting sprite stays where the file puts it. The joint tests add a fixture that ties a
 * fixed sprite to a loose one.
 */
#include "engine/display/display.h"
#include "level_doc/format/property_list.h"
#include "level_doc/game_role.h"
#include "level_doc/motion/scenery_cycles.h"
#include "tests/level_doc/authored_levels.h"

namespace tolvo::level_doc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Loader = AuthoredLevels;

std::vector<std::string> namesOf(const std::vector<LDSprite*>& sprites) {
    std::vector<std::string> names;
    for (const LDSprite* sprite : sprites) names.push_back(sprite->ldUniqueName);
    return names;
}

TEST_F(Loader, AMissingRefusedOrEmptyLevelIsAFailure) {
    // Changing one character of the author's name leaves a level that is well formed in everything
    // else, so it is refused for its author alone.
    std::string foreign = baker::levelText({.layers = {{}}});
    plant("road/foreign.level", foreign.replace(foreign.find(kLevelAuthor), 1, "X"));
    // No layers at all makes a level empty; a single layer with nothing in it, as in "top", is
    // enough to load.
    plant("road/empty.level", baker::levelText({}));
    // Planted in the resources root while the level path is "road": the load must also look
    // outside the level path.
    plant("top.level", baker::levelText({.layers = {{}}}));
    EXPECT_EQ(consoleOf([] { EXPECT_FALSE(loadLevel("none")); }), "LEVELDOC ERROR: Level file not found.\n");
    EXPECT_THAT(consoleOf([] { EXPECT_FALSE(loadLevel("foreign")); }), HasSubstr("not created with LevelDoc"));
    EXPECT_FALSE(loadLevel("empty"));
    EXPECT_TRUE(loadLevel("top"));
}

TEST_F(Loader, BuildsTheTreeInFileOrderAndLeavesNothingBehind) {
    // Counted before the first load, so that the comparison after `level.reset()` covers all that
    // the level made.
    const EngineCounts before = engine().counts();
    const SpriteInfo tagged{.texture = {.zOrder = 9, .tag = 2}, .physics = box(BodyKind::Static)};
    const std::string console = consoleOf([&] {
        play({BatchInfo{{"road"}, "toys.png", {sprite("batched", tagged)}}, sprite("it"),
              LayerInfo{{"inner"}, {sprite("deep", tagged), BezierInfo{.uniqueName = "line"}}}, sprite("last", tagged)},
             {}, {100, 5});
    });
    EXPECT_EQ(console, "") << "the writer left out a key";
    EXPECT_THAT(namesOf(level->allSprites()), ElementsAre("batched", "it", "deep", "last"));
    // The search by tag reaches into a batch but not into a nested layer: "deep" carries tag 2 as
    // well and is left out, though `allSprites` lists it.
    EXPECT_THAT(namesOf(level->spritesWithTag(2)), ElementsAre("batched", "last"));
    EXPECT_THAT(level->allLayers(), ElementsAre(level->layerWithUniqueName("inner"), level->layer()));
    EXPECT_EQ(&level->layer()->child(0), level->batchWithUniqueName("road"));
    // A lookup by name finds the nested line, while the list of beziers leaves it out.
    EXPECT_TRUE(level->bezierWithUniqueName("line") && level->allBeziers().empty());
    const LDSprite& deep = *level->spriteWithUniqueName("deep");
    EXPECT_EQ(deep.position(), (Vec2{100, 5}));
    EXPECT_EQ(deep.levelName, "one.level");
    // Only the three sprites made from `tagged` have a body; "it" has none.
    EXPECT_EQ(physics().bodyCount(), 3);
    // With the offset alone, without the physics and path options that `play` passes, the sprite
    // stays where the file puts it.
    EXPECT_EQ(loadLevel("one", {.offset = {100, 5}})->spriteWithUniqueName("deep")->position(), Vec2{});

    level.reset();
    EXPECT_EQ(engine().counts(), before);
    EXPECT_TRUE(ldSettings().allLDMainLayers().empty());
}

TEST_F(Loader, ALevelGoesIntoAGroupOrGetsItsBodiesAndARole) {
    play({sprite("first"), sprite("it", {.texture = {.position = {30, 40}}, .physics = box(BodyKind::Static)})});
    // Points away from the level, so the load below can succeed only through the folder it is
    // given.
    setLevelPath("elsewhere");
    Group& parent = display::newGroup(stage());
    level = loadInto(parent, "road", "one");
    EXPECT_EQ(level->layer()->parent(), &parent);
    // The assignment above has let go of the level from `play` and its one body, so zero means
    // that loading into a group made none.
    EXPECT_EQ(physics().bodyCount(), 0);
    EXPECT_FALSE(loadInto(parent, "elsewhere", "one"));

    level = game_role::loadLevel("road", "one");
    EXPECT_EQ(physics().bodyCount(), 1);
    Group& role = display::newGroup(stage());
    game_role::addToLevel("it", role, *level);
    // Index 1 is the place of "it" behind "first", so the role takes over the sprite's place in
    // the drawing order as well as its position.
    EXPECT_EQ(&level->layer()->child(1), &role);
    EXPECT_EQ(role.position(), (Vec2{30, 40}));
    EXPECT_THROW(game_role::addToLevel("none", role, *level), Error);
}

TEST_F(Loader, SizesAndRectanglesPrintOnOneLine) {
    EXPECT_EQ(consoleOf([] { printSize({3, 4.5}); }), "{ size = { width: 3 height: 4.5 }}\n");
    // The rectangle is given by its edges and printed by its size: from 1 to 4 is 3 wide, from 2
    // to 6 is 4 high.
    EXPECT_EQ(consoleOf([] { printRect({1, 2, 4, 6}); }), "{ origin { x: 1 y: 2 } size = { width: 3 height: 4 }}\n");
}

TEST_F(Loader, SpritesTakeTheirLookAndScriptsFromTheFile) {
    const TextureInfo texture{
        .position = {3, 4}, .scale = {2, 1}, .flipX = true, .angle = 30, .opacity = 0.5, .color = {1, 0.5, 0.25}};
    const ActionScript scripts{{"onLoad", "rotate,speed=1"}, {"onLeave", "stop"}};
    // The class name is matched by case: "Default" brings its scripts along and "default" brings
    // nothing. "lost" names a frame that the sheet lacks, which costs that sprite but not the
    // level.
    const LDSprite& it =
        *play({sprite("it", {.spriteName = "b", .texture = texture, .customClass = {{"Default", scripts}}}),
               sprite("odd", {.customClass = {{"default", scripts}}}), sprite("lost", {.spriteName = "z"})});
    EXPECT_EQ(it.size(), (Size{20, 10}));
    // The size above stays that of frame "b", 20 by 10, whatever the scale; a flip shows as a
    // negative scale, here 2 turned to -2.
    EXPECT_EQ(it.scales(), (Vec2{-2, 1}));
    EXPECT_EQ(std::tuple(it.position(), it.rotation(), it.alpha(), it.fillColor),
              std::tuple(texture.position, 30, 0.5, texture.color));
    // "onLeave" is dropped, and the three names that the file left out are there with empty
    // scripts.
    EXPECT_EQ(it.ldUserCustomInfo, (ActionScript{{"onLoad", "rotate,speed=1"},
                                                 {"onCollidedWith", ""},
                                                 {"onRoleCollied", ""},
                                                 {"onRepeatableCollided", ""}}));
    EXPECT_FALSE(level->spriteWithUniqueName("odd")->ldUserCustomInfo);
    EXPECT_FALSE(level->spriteWithUniqueName("lost"));
}

TEST_F(Loader, ASpriteDocumentIsReadOnceAndShared) {
    play({sprite("it")});
    // With the text on disk emptied, a second reading would find no frame "c". Both sprites below
    // can only come from the document kept in memory, which must outlast the clearing of the
    // textures.
    plant("road/sprites/toys.sprites", "");
    sharedInfo().clearTextures();
    const LDSprite* first = createSpriteFromDocument(stage(), "c", "toys", "toys.sprites");
    const LDSprite* second = level->createSpriteFromDocument("c", "toys", "toys.sprites");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(&first->spriteInfo(), &second->spriteInfo());
    EXPECT_EQ(second->parent(), level->layer());
    EXPECT_EQ(second->ldUniqueName, "UntitledSprite_1");
    EXPECT_FALSE(createSpriteFromDocument(stage(), "c", "toys", "none.sprites"));
}

TEST_F(Loader, FixturesFollowTheScaleAndTheFlip) {
    const Outline triangle{{10, 20}, {0, 0}, {20, 0}};
    const PhysicsInfo parts{
        .fixtures = {{.material = {.density = 4}, .polygons = {triangle, triangle}},
                     {.material = {.filter = {.maskBits = 65534}}, .size = {100, 50}, .offset = {10, 5}},
                     {.isCircle = true, .size = {40, 0}}}};
    LDSprite& it = *play({sprite("it", {.texture = {.scale = {2, 1}, .flipX = true}, .physics = parts}),
                          sprite("lent", {.physics = PhysicsInfo{.isHandledByDocument = true}})});
    // Looks the fixture up at each call, because rescaling changes the shapes and a kept reference
    // could go stale.
    const auto shape = [&it](int fixture) { return it.ldFixtures()[fixture].fixtureShape.front(); };
    // The point {10, 20} is doubled and flipped in x to -20, and a polygon's y changes sign too.
    // The box's offset {10, 5} below becomes {-20, 5}: its y is kept.
    EXPECT_EQ(std::get<PolygonCollider>(shape(0).shape).points.front(), (Vec2{-20, -20}));
    EXPECT_EQ(shape(0).density, 0.87890625);
    // 65534 is all 16 bits but the lowest, so the two masks have no bit in common, and the value
    // fits only an unsigned 16-bit number.
    EXPECT_EQ(std::pair(shape(0).filter.maskBits, shape(1).filter.maskBits),
              (std::pair<std::uint16_t, std::uint16_t>(1, 65534)));
    EXPECT_EQ(std::get<BoxCollider>(shape(1).shape).size, (Size{200, 50}));
    EXPECT_EQ(std::get<BoxCollider>(shape(1).shape).center, (Vec2{-20, 5}));
    // A circle's width is its diameter: 40 / 2, times the x scale of 2, gives 40.
    EXPECT_EQ(std::get<CircleCollider>(shape(2).shape).radius, 40);
    // Shapes are counted from 0 across the fixtures: the two triangles are 0 and 1, so shape 2 is
    // the box in the second fixture.
    EXPECT_EQ(it.fixtureWithShape(2), &it.ldFixtures()[1]);
    // The sprite's own record gives no body kind; the kinematic one comes from frame "a" in the
    // sprite document.
    EXPECT_EQ(bodyOf(*level->spriteWithUniqueName("lent"))->type(), BodyType::Kinematic);

    it.transformScale(0.5);
    // The new scale replaces the old 2 and does not multiply it: 20 times 0.5 is 10, where a
    // product would have given 20.
    EXPECT_EQ(std::get<CircleCollider>(shape(2).shape).radius, 10);
    removeBody(it);
    EXPECT_TRUE(it.ldFixtures().empty());
}

class Joints : public AuthoredLevels {
protected:
    /// Joins the fixed sprite "post" to the loose sprite "it".
    LDSprite& join(std::vector<JointInfo> joints) {
        for (JointInfo& joint : joints) {
            joint.objectA = "post";
            // Filled in only when empty, so that a test can tie the post to itself.
            if (joint.objectB.empty()) joint.objectB = "it";
        }
        return *play({sprite("post", {.physics = box(BodyKind::Static)}),
                      sprite("it", {.texture = {.position = {100, 0}}, .physics = box(BodyKind::Dynamic)})},
                     std::move(joints));
    }
};

TEST_F(Joints, MotorsRunAgainstTheFilesSenseAndStopAtTheirLimits) {
    JointInfo joint{.uniqueName = "j",
                    .kind = JointKind::Piston,
                    .hasMotor = true,
                    .motorSpeed = 200,
                    .maxTorque = 100,
                    .maxForce = 100,
                    .hasLimits = true,
                    .lowerLimit = -60,
                    .upperLimit = 60,
                    .axis = {0, 1}};
    const LDSprite& slider = join({joint});
    sim::runFrames(60);
    // The positive speed drives the slider towards negative y, and the file's limit of 60 holds it
    // at 30 units. The pivot's limit below is taken in full, as 60 degrees.
    EXPECT_NEAR(slider.y(), -30, 1);
    joint.kind = JointKind::Pivot;
    joint.anchorA = {100, 0};
    // `join` loads a new level, so `slider` must not be read from here on.
    const LDSprite& arm = join({joint});
    sim::runFrames(60);
    EXPECT_NEAR(arm.rotation(), -60, 3);
    joint.kind = JointKind::Wheel;
    joint.motorSpeed = 0.02;
    join({joint});
    // A wheel's speed is on another scale: 0.02 in the file becomes -200, ten thousand times as
    // much with the sign turned.
    EXPECT_NEAR(dynamic_cast<MotorJoint&>(*level->jointWithUniqueName("j")->worldJoint()).motor().speed, -200, 0.01);
}

TEST_F(Joints, ARecordLastsAsLongAsItsJoint) {
    LDSprite& it = join({{.uniqueName = "twin", .kind = JointKind::Weld},
                         {.uniqueName = "twin", .kind = JointKind::Friction},
                         {.uniqueName = "rod"},
                         {.uniqueName = "rope", .kind = JointKind::Pulley, .groundA = {0, -50}, .groundB = {0, -50}},
                         {.uniqueName = "self", .objectB = "post"},
                         {.uniqueName = "gear", .kind = JointKind::Gear}});
    // The weld, the friction joint, the rod and the rope are in the world. "gear" has only a
    // record, which makes five below, and "self" has neither.
    EXPECT_EQ(physics().jointCount(), 4);
    EXPECT_EQ(level->allJoints().size(), 5);
    // The first "twin" takes the friction joint, the later of the two namesakes. The second finds
    // no more, and the weld is still reached through the sprite. "self" and "none" have nothing to
    // remove.
    for (const char* name : {"twin", "twin", "self", "none"}) level->removeJoint(name);
    EXPECT_EQ(it.jointWithUniqueName("twin")->ldJointType(), JointKind::Weld);
    EXPECT_EQ(it.jointsList().size(), 3);

    it.transformScale(2);
    // Rescaling one sprite ends its joints, and they must go from the other sprite's list and the
    // level's too. "gear" hangs on no joint in the world, so its record stays.
    EXPECT_TRUE(level->spriteWithUniqueName("post")->jointsList().empty());
    EXPECT_THAT(level->allJoints(), ElementsAre(level->jointWithUniqueName("gear")));
    level->createAllJoints();
    level->removeAllJoints();
    EXPECT_TRUE(level->allJoints().empty());
    it.removeAllAttachedJoints();
    EXPECT_EQ(physics().jointCount(), 0);
}

TEST_F(Loader, TheWholeSequenceMakesAWorldThatHoldsItsSprites) {
    // Called for the sprite document it plants, which the level below needs for its frames.
    play({});
    const LayerInfo layer{
        {},
        {sprite("it", {.texture = {.tag = 1}, .physics = box(BodyKind::Dynamic)}),
         sprite("gate",
                {.texture = {.position = {0, 40}, .tag = 2},
                 .physics = {{.fixtures = {{.name = "beam", .material = {.isSensor = true}, .size = {10, 10}}}}}})}};
    plant("road/world.level",
          baker::levelText({.gravity = {0, 20}, .boundary = {{.box = {-100, -100, 100, 100}}}, .layers = {layer}}));
    level = LevelDocLoader::initWithContentOfFile("world.level");
    level->originalInstantiateObjects();
    std::vector<std::string> heard;
    // The tags are given as 2 and 1, so fixture A is the gate's and the name heard is "beam". The
    // sprite's fall through it is heard twice.
    level->onCollisionBetweenTags(*level, 2, 1,
                                  [&](const TaggedCollision& hit) { heard.push_back(hit.fixtureA->ldFixtureName); });
    sim::runFrames(90);
    // The boundary's lower edge is at 100 and the sprite is 10 high, so its middle comes to rest
    // at 95.
    EXPECT_NEAR(level->spriteWithUniqueName("it")->y(), 95, 1.5);
    EXPECT_THAT(heard, ElementsAre("beam", "beam"));
}

TEST_F(Loader, SceneryThatLeavesOnTheLeftComesBackOnTheRight) {
    std::vector<DisplayObject*> pieces;
    for (const double x : {-90, 10, 110}) pieces.emplace_back(&stage().add<Rect>(Size{100, 10}))->setX(x);
    backgroundCycleMove(pieces, -20, {0, 0, 100, 100});
    // The step takes the pieces to -110, -10 and 90. The first now ends at -60, left of the
    // screen, and is set one width behind the last: 90 + 100 = 190.
    EXPECT_EQ(pieces[0]->x(), 190);
    cloudCycleMove(std::vector<DriftingCloud>{{pieces[1], 195}}, false, {0, 0, 100, 100});
    EXPECT_EQ(pieces[1]->x(), 300);
}

}  // namespace
}  // namespace tolvo::level_doc
