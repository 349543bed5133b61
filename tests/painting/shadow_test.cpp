/*
 * Checks a shadow made of two soft layers, `topLeft` and `bottomRight`, that show one texture at
 * different offsets. Each test hangs shadows on `holder` and changes its scale or position, then
 * looks at the layers' settings or at the captured pixels. Between them they cover automatic
 * updates, repainting, the three ways to make a shadow, and changes of effect.
 */
#include "painting/shadow.h"

#include "engine/display/display.h"
#include "tests/painting/support/painting_test.h"

namespace tolvo::painting {
namespace {

class ShadowTest : public PaintingTest {
protected:
    static constexpr const char* kPlain = "assets/images/brushes/color.png";

    /// The middle of the silhouette on screen, each pixel weighed by its shade.
    static Vec2 centreOfShade(const DisplayObject& shadow) {
        const Picture picture = pictureOf(shadow);
        // Pixels to a unit across and down: a capture's pixels are whole, so the two may differ.
        const Vec2 density{picture.pixels.width / picture.bounds.width(),
                           picture.pixels.height / picture.bounds.height()};
        Vec2 sum;
        double weight = 0;
        for (int y = 0; y < picture.pixels.height; ++y) {
            for (int x = 0; x < picture.pixels.width; ++x) {
                const double a = picture.pixels.at(x, y).a;
                // A pixel is weighed at its centre, hence the 0.5; without it the result would lie
                // half a pixel up and to the left.
                sum += Vec2{x + 0.5, y + 0.5} * a;
                weight += a;
            }
        }
        const Vec2 mean = sum / weight;
        return Vec2{picture.bounds.xMin + mean.x / density.x, picture.bounds.yMin + mean.y / density.y};
    }

    Group& holder = display::newGroup(stage());
};

TEST_F(ShadowTest, AShadowIsASoftSilhouetteWithAMargin) {
    Shadow& shadow = Shadow::createByImageRect(holder, {kPlain}, {100, 60});
    holder.setPosition(kMiddle);
    // The margin is 16 on each side: 100 + 32 by 60 + 32.
    EXPECT_EQ(shadow.texture()->size(), (Size{132, 92}));
    EXPECT_EQ(shadow.topLeft().position(), (Vec2{-2, -2}));
    EXPECT_EQ(shadow.bottomRight().position(), (Vec2{5, 5}));
    const Picture picture = pictureOf(shadow);
    const Pixel middle = picture.at(kMiddle);
    EXPECT_EQ(middle.r, 0);
    // Two layers of alpha 0.3 lie over each other in the middle. Each lets 0.7 through, so
    // together they cover 0.51, an alpha of about 130.
    EXPECT_NEAR(middle.a, (1 - 0.7 * 0.7) * 255, 6);
    EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{-62, 0}), 0);
    // The unblurred left edges lie at -52 for the upper layer and -45 for the lower one, so the
    // shade at -48 is mainly the upper layer's.
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{-48, 0}), 0);
}

TEST_F(ShadowTest, AShadowThatUpdatesItselfKeepsItsOffsetsOnScreen) {
    Shadow& shadow = Shadow::createByImageRect(holder, {kPlain}, {100, 60});
    holder.setPosition(kMiddle);
    // The layers weigh the same, so the centre lies midway between their offsets: (-2 + 5) / 2 =
    // 1.5 on each axis. Until updates start, the holder's scale multiplies this, giving 3 at a
    // scale of 2.
    EXPECT_NEAR(distance(centreOfShade(shadow), kMiddle + Vec2{1.5, 1.5}), 0, 0.2);

    holder.setScale(2);
    EXPECT_NEAR(distance(centreOfShade(shadow), kMiddle + Vec2{3, 3}), 0, 0.2);
    shadow.startAutoUpdate();
    // Starting twice must count as once. One procedure runs per frame, so two frames leave the
    // third waiting; a doubled update would have run it too.
    shadow.startAutoUpdate();
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) shadow.procedures.push_back([&ran, i] { ran.push_back(i); });
    sim::runFrames(2);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    // Offsets are divided by the scale of 2, so that on screen they are -2 and 5 again.
    EXPECT_EQ(shadow.topLeft().position(), (Vec2{-1, -1}));
    EXPECT_EQ(shadow.bottomRight().position(), (Vec2{2.5, 2.5}));
    EXPECT_NEAR(distance(centreOfShade(shadow), kMiddle + Vec2{1.5, 1.5}), 0, 0.2);

    // It follows as its picture moves, and drops what had not run when it is drawn again.
    holder.translate({300, -100});
    shadow.rePaint();
    sim::runFrames(2);
    EXPECT_EQ(ran.size(), 2U);
    EXPECT_NEAR(distance(centreOfShade(shadow), kMiddle + Vec2{301.5, -98.5}), 0, 0.2);

    shadow.removeSelf();
    sim::runFrames(1);
}

TEST_F(ShadowTest, ARepaintDrawsAtTheScaleItShows) {
    Shadow& shadow = Shadow::createByImageRect(holder, {kPlain}, {100, 60});
    holder.setScale(Vec2{-2, 2});
    shadow.rePaint();
    // The picture grows with the scale but the margin doesn't: 100 * 2 + 32 by 60 * 2 + 32. The
    // sign of a mirrored scale is left out. The layers shrink by half to make up for the larger
    // texture.
    EXPECT_EQ(shadow.texture()->size(), (Size{232, 152}));
    EXPECT_EQ(shadow.topLeft().scales(), (Vec2{0.5, 0.5}));
    EXPECT_EQ(shadow.bottomRight().scales(), (Vec2{0.5, 0.5}));

    // One that shows at nothing keeps what it has.
    holder.setScale(Vec2{0, 2});
    const CanvasTexture* before = shadow.texture();
    shadow.rePaint();
    // Pointers are compared, since a new texture of the same size would otherwise go unnoticed.
    EXPECT_EQ(shadow.texture(), before);

    shadow.removeSelf();
    Shadow& loose = Shadow::createByImageRect(stage(), {kPlain}, {100, 60});
    loose.removeSelf();
    loose.rePaint();
    EXPECT_EQ(loose.texture()->size(), (Size{132, 92}));
}

TEST_F(ShadowTest, ARepaintKeepsWhatTheShadowIsOf) {
    holder.setPosition(kMiddle);
    holder.setScale(2);
    const auto texture = display::newCanvasTexture({80, 80});
    display::newCircle(texture->canvas(), {}, 30);
    // What was added to the canvas reaches the texture only once it is invalidated.
    texture->invalidateCanvas();
    Shadow& direct = Shadow::createByTextureDirectly(holder, texture);
    direct.rePaint();
    // A shadow made directly from a texture shows the caller's own, so a repaint neither replaces
    // it nor scales the layers, even with the holder at 2.
    EXPECT_EQ(direct.texture(), texture.get());
    EXPECT_EQ(direct.topLeft().scales(), (Vec2{1, 1}));
    EXPECT_GT(pictureOf(direct).alphaAt(kMiddle), 60);
    direct.clearSelf();
    // Clearing the shadow must leave the shared texture painted. The probe is its middle, worked
    // out in pixels because the texture may have more of them than its 80 units.
    EXPECT_EQ(texture->pixels().at(40 * texture->pixels().width / 80, texture->pixels().height / 2).a, 255);

    Circle& disc = display::newCircle(stage(), {}, 20);
    Shadow& cast = Shadow::createByObject(holder, disc);
    EXPECT_EQ(cast.texture()->size(), (Size{72, 72}));
    cast.rePaint();
    // The disc is 40 across, so its shadow goes from 40 + 32 to 80 + 32 at the holder's scale of
    // 2. The disc is only drawn from and must stay on the stage.
    EXPECT_EQ(cast.texture()->size(), (Size{112, 112}));
    EXPECT_FALSE(disc.isRemoved());
    EXPECT_GT(pictureOf(cast).alphaAt(kMiddle), 60);
}

TEST_F(ShadowTest, AnOutlineBlinksAndABlurComesBackAsItWas) {
    Shadow& shadow = Shadow::createByImageRect(holder, {kPlain}, {100, 60});
    holder.setScale(Vec2{2, 4});
    shadow.changeEffect("outline");
    EXPECT_EQ(shadow.topLeft().effect()->get("outlineWidth"), 4);
    EXPECT_EQ(shadow.bottomRight().effect()->get("outlineWidth"), 2);
    shadow.changeEffect("blur");
    // The same 0.3 as in a new shadow: the outline's settings must not linger when the blur
    // returns.
    EXPECT_EQ(shadow.topLeft().effect()->get("grey"), 0.3);
    EXPECT_EQ(shadow.topLeft().effect()->get("widthOffset"), 1);
    shadow.expand(6, 0.5);
    EXPECT_EQ(shadow.bottomRight().effect()->get("heightOffset"), 3);
    EXPECT_EQ(shadow.bottomRight().effect()->get("grey"), 0.5);

    const int listeners = engine().counts().listeners;
    shadow.clearSelf();
    EXPECT_TRUE(shadow.isRemoved());
    // The count may stay or fall, but clearing must not add a listener.
    EXPECT_LT(engine().counts().listeners, listeners + 1);
}

}  // namespace
}  // namespace tolvo::painting
