/*
 * Loads the shipped skeletons and checks their pictures, their resting size and how their
 * animations move. Figure bundles a skeleton with the state that animates it: play starts an
 * animation and advances it, and corners or bounds then measure the resulting pose. The tests
 * compare such measurements with the size table or with a pose taken earlier from the same figure,
 * so the resting pose has to be measured before anything is played.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_reader.h"
#include "engine/texture/png.h"
#include "tests/content/support/assets.h"

namespace tolvo {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Shipped {
    std::string figure;
    std::string sticker;  ///< the one that the figure replaces, if any
    // The animation that must end where it began; entries in the table that leave it out get this
    // default.
    std::string loop = "animation";
};

const Shipped kShipped[] = {
    {"airscrew1", "airscrew1-nil-33"},
    {"airscrew2", "new-pasters-82"},
    {"airscrew3", "airscrew3-nil-35"},
    {"guanzi", "mix-spine-guang2", "fire"},
    {"guanzi2", "mix-spine-guang3", "fire"},
    {"cayman", "character-animal-cayman"},
    {"dog", "character-animal-dog"},
    {"frog", "character-animal-frog"},
    {"lion", "character-animal-lion"},
    {"tiger", "character-animal-tiger"},
    {"wolf", "character-animal-wolf"},
    {"attachments/girl", "character-spine-girl"},
    {"attachments/girl2", "character-spine-girl2"},
    {"attachments/labor", "character-spine-labor"},
    {"attachments/policeman", "character-spine-policeman"},
    {"attachments/luoxuanj", "mix-spine-luoxuanj"},
    {"attachments/zhongxinqiu", "mix-spine-zhongxinqiu"},
    {"light/green"},
    {"light/red"},
    {"spring", "", "normal"},
    {"rocket", "", "normal"},
    {"star", "", "normal"},
    {"bomb", "", "normal"},
};

struct Figure {
    explicit Figure(const std::string& name)
        : folder("spine/shape/" + name),
          skeleton(std::make_shared<SkeletonData>(readSkeleton(bytesOf(folder + "/export/skeleton.json"), name))) {}

    void play(const std::string& animation, double seconds) {
        // Played once, not repeated, so the track runs empty at the end; the loop test waits for
        // that. Zero seconds puts the figure in the animation's first pose.
        state.setAnimation(0, animation, false);
        state.advance(seconds);
    }

    /// Two opposite corners of every attached part.
    std::vector<Vec2> corners() {
        // Placements are read from the world transforms, which have to follow what the state last
        // changed.
        skeleton.updateWorldTransform();
        std::vector<Vec2> points;
        for (const Slot& slot : skeleton.slots()) {
            // Empty slots add no points, so the number of points depends on what is attached.
            if (slot.attachment == nullptr) continue;
            const PartPlacement at = skeleton.placementOf(slot);
            const Vec2 half{slot.attachment->size.width / 2, slot.attachment->size.height / 2};
            for (const Vec2 corner : {-half, half}) {
                points.push_back(Matrix::placing(at.position, at.rotation, at.scale).apply(corner));
            }
        }
        return points;
    }

    // Built from two corners of a part, the box is exact for parts turned by whole quarter turns.
    // A square turned by 45° would have both corners on one line and add no width.
    Bounds bounds() {
        Bounds box = Bounds::none();
        for (const Vec2 corner : corners()) box.include(corner);
        return box;
    }

    // Members are built in this order: the skeleton's path is made from folder, and state is made
    // from skeleton and owner. Moving one up would use another before it exists.
    std::string folder;
    Owner owner;
    Skeleton skeleton;
    AnimationState state{skeleton, owner};
};

double largestShift(const std::vector<Vec2>& from, const std::vector<Vec2>& to) {
    double largest = 0;
    // Points are matched by index, so both poses need the same parts attached; a shorter second
    // list throws.
    for (std::size_t i = 0; i < from.size(); ++i) largest = std::max(largest, distance(from[i], to.at(i)));
    return largest;
}

void expectCentredBox(const Bounds& box, Size size) {
    // The figure's origin must be the middle of its box, so that it can stand in for a sticker
    // placed by its centre.
    EXPECT_LT(box.center().length(), 0.01);
    EXPECT_NEAR(box.width(), size.width, 0.01);
    EXPECT_NEAR(box.height(), size.height, 0.01);
}

TEST(ShippedSkeletons, HaveTheirPicturesAndLieExactlyOnTheirPieces) {
    const nlohmann::json sizes = jsonOf("image_info.json");
    const auto listed = [&](const std::string& asset) {
        return Size{sizes.at("assets/" + asset)[0], sizes.at("assets/" + asset)[1]};
    };
    for (const auto& [name, sticker, loop] : kShipped) {
        SCOPED_TRACE(name);
        Figure figure(name);
        for (const SlotData& slot : figure.skeleton.data().slots) {
            const SlotAttachment& attachment = slot.attachments.at(0);
            const std::string picture = figure.folder + "/images/" + attachment.name + ".png";
            EXPECT_TRUE(checkPng(bytesOf(picture))) << picture;
            // The table lists whole units.
            EXPECT_NEAR(attachment.size.width, listed(picture).width, 0.5) << picture;
            EXPECT_NEAR(attachment.size.height, listed(picture).height, 0.5) << picture;
        }
        // Starts as the figure's own size, so a figure with neither a sticker nor a grid cell to
        // match is tested just for being centred.
        Size piece = figure.bounds().size();
        if (name.starts_with("light/")) piece = {126, 94};  // one cell of the workshop's grid
        if (!sticker.empty()) piece = listed("images/scene/draw/blocks/pasters/pasters-" + sticker + ".png");
        expectCentredBox(figure.bounds(), piece);
    }
}

TEST(ShippedSkeletons, MovePlainlyAndLoopWithoutAJump) {
    for (const auto& [name, sticker, loop] : kShipped) {
        Figure figure(name);
        figure.play(loop, 0);
        const std::vector<Vec2> start = figure.corners();
        double travel = 0;
        // Ends when the track runs empty. Each step compares the pose with the first one, which
        // gives the greatest distance a corner gets from its start.
        while (figure.state.current(0) != nullptr) {
            figure.state.advance(kFrame);
            travel = std::max(travel, largestShift(start, figure.corners()));
        }
        EXPECT_GT(travel, 5) << name;
        // Measured on the last pose: if it lies on the first, repeating the animation shows no
        // jump.
        EXPECT_LT(largestShift(start, figure.corners()), 0.1) << name;
    }
}

TEST(ShippedSkeletons, ExhaustsFireBackwardsAndGoOutAgain) {
    for (const auto& [name, pipe] : {std::pair("guanzi", "guanzi2"), std::pair("guanzi2", "guanzi3")}) {
        SCOPED_TRACE(name);
        Figure figure(name);
        // For the first pair this is "name_equips-guanzi-guanzi2", and it must be the last slot.
        EXPECT_EQ(figure.skeleton.slots().back().data.name, fmt::format("name_equips-{}-{}", name, pipe));
        const Bounds atRest = figure.bounds();
        // Set before the change from fire to rest, which then blends over 0.2 seconds.
        figure.state.setMix("fire", "animation", 0.2);
        figure.play("dianhuo", 0.4);
        figure.play("fire", 0.1);
        // The flame must reach more than 200 units to the left of the resting box.
        EXPECT_LT(figure.bounds().xMin, atRest.xMin - 200);
        figure.play("animation", kFrame);
        // With the frame above this makes 31 frames, about 0.52 seconds, well past the blend of
        // 0.2.
        for (int frame = 0; frame < 30; ++frame) figure.state.advance(kFrame);
        expectCentredBox(figure.bounds(), atRest.size());
    }
}

TEST(ShippedSkeletons, TheSpringShootsUpAndSettlesAndTheBombVanishes) {
    Figure spring("spring");
    const Bounds atRest = spring.bounds();
    spring.play("trigger", 0.2);
    // Up is towards smaller y, so shooting up lowers yMin.
    EXPECT_LT(spring.bounds().yMin, atRest.yMin - 40);
    spring.state.advance(1);
    expectCentredBox(spring.bounds(), atRest.size());

    Figure bomb("bomb");
    std::string lastEvent;
    // Set before playing, since events arrive while the state advances. Each event overwrites the
    // name, so the check is that hiding comes last within the two seconds.
    bomb.state.onEvent = [&](int, const SkeletonEvent& event) { lastEvent = event.name; };
    bomb.play("trigger", 2);
    EXPECT_EQ(lastEvent, "action_hide");
}

}  // namespace
}  // namespace tolvo
