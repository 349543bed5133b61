/*
 * Puts effects on a square of 100 units, reads back the rendered pixels and compares chosen ones
 * with expected colours. A test sets the paints, then check() goes through its cases: it puts on
 * the effect by its full name, sets the parameters and hands the probes to expectPixels(), which
 * renders once for all of them. Probes are premultiplied, so white at half cover is a half in all
 * four channels. Some effects follow the clock, and their tests compare pictures taken before and
 * after a simulated wait.
 */
#include "engine/display/display.h"
#include "engine/render/graphics.h"
#include "foundation/effects/erase.h"
#include "foundation/effects/filter_effects.h"
#include "foundation/effects/shader.h"
#include "tests/engine/support/engine_test.h"
#include "tests/engine/support/pixels.h"

namespace tolvo {
namespace {

// Side of the subject in units and of its paints in pixels. As both are equal, a probe's
// coordinates also name the texel beneath it.
constexpr int kSide = 100;

/// What a pixel should hold, premultiplied as the kernels give it.
struct Probe {
    int x = 0;
    int y = 0;
    Color expected;
};

// One effect and the pixels it should give. The parameters come last so that a case can leave them
// out.
struct Case {
    std::string effect;
    std::vector<Probe> probes;
    std::vector<std::pair<std::string, double>> parameters;
};

/// The subject is drawn at a pixel to each of its units on every screen, so that a probe's pixel is the same place.
class Effects : public EngineTest {
protected:
    Effects() {
        onePixelAUnit.setScale(1 / options.device.pixelRatio());
        backdrop.fillColor = kBlack;
    }

    /// An orange square from 20 to 80 on transparency.
    static Bitmap square() {
        return paintBitmap(kSide, kSide, [](int x, int y) {
            return x >= 20 && x < 80 && y >= 20 && y < 80 ? Pixel{255, 102, 0, 255} : kClearPixel;
        });
    }

    /// The premultiplied result, even where its colour exceeds its alpha: the alpha is read over nothing, and the
    /// colour over black.
    Bitmap render() {
        // Over black a premultiplied colour arrives unchanged, because the backdrop adds zero to
        // red, green and blue. The aura's probe {0.4, 0.7, 0.3, 0} needs both captures: its colour
        // comes from the group and its zero alpha from the subject alone.
        const Bitmap alone = display::capturePixels(subject);
        const Bitmap overBlack = display::capturePixels(group);
        return paintBitmap(kSide, kSide, [&](int x, int y) {
            const Pixel color = overBlack.at(x, y);
            return Pixel{color.r, color.g, color.b, alone.at(x, y).a};
        });
    }

    void expectPixels(const std::vector<Probe>& probes) {
        const Bitmap result = render();
        // Rounds to the nearest step, so 0.5 becomes 128. Channels must lie from 0 to 1, as a
        // larger value would not fit the byte.
        const auto byte = [](double value) { return static_cast<std::uint8_t>(std::lround(value * 255)); };
        for (const auto& [x, y, c] : probes) {
            EXPECT_THAT(result.at(x, y), looksLike({byte(c.r), byte(c.g), byte(c.b), byte(c.a)}, 3))
                << subject.effect()->definition().name << " at " << x << ", " << y;
        }
    }

    void check(std::string (*fullName)(std::string_view), const std::vector<Case>& cases) {
        for (const auto& [name, probes, parameters] : cases) {
            // The effect goes on first, because the parameters are set on the Effect this returns.
            Effect& effect = subject.setEffect(fullName(name));
            for (const auto& [parameter, value] : parameters) effect.set(parameter, value);
            expectPixels(probes);
        }
    }

    // The order of these members matters: group, backdrop and subject each take an earlier member
    // as parent, and the backdrop is added before the subject so that it lies behind.
    Group& onePixelAUnit = display::newGroup(stage());
    Group& group = display::newGroup(onePixelAUnit);
    Rect& backdrop = display::newRect(group, {}, {kSide, kSide});
    Rect& subject = display::newRect(group, {}, {kSide, kSide});
};

constexpr Color kOrange{1, 0.4, 0, 1};

// Scales a premultiplied colour, so alpha shrinks with the rest: faded(kOrange, 0.2) is {0.2,
// 0.08, 0, 0.2}.
constexpr Color faded(Color color, double share) {
    return {color.r * share, color.g * share, color.b * share, color.a * share};
}

TEST_F(Effects, TheRegistryListsItsOwnAndNoOthers) {
    EXPECT_EQ(shader::filters().size(), 24);
    EXPECT_EQ(shader::composites().size(), 5);
    EXPECT_EQ(shader::filters().at("test"), "filter.custom.test");
    EXPECT_EQ(shader::composites().at("test"), "composite.custom.test");
    // Asking for these names fails until the effect has been defined, which is why
    // FiltersReworkThePicture calls defineEffect() for aura and resize before it uses them.
    for (const char* name : {"aura", "resize", "erase"}) EXPECT_THROW(subject.setEffect(shader::filter(name)), Error);
}

TEST_F(Effects, TheOperationsPutOnTheirEffectWithItsParameters) {
    // Values left out of the braces are zero, so {0.6} also demands that the other three are 0.
    const auto expectEffect = [&](const char* name, std::array<double, 4> values) {
        EXPECT_EQ(subject.effect()->definition().name, name);
        EXPECT_EQ(subject.effect()->values(), values);
    };
    shader::reflection(subject);
    expectEffect("reflection", {0.6});
    shader::loading1(subject);
    expectEffect("loading1", {});
    shader::crunchy_gradient(subject, {0.1, 0.2, 0.3, 0.4});
    expectEffect("crunchy_gradient", {0.1, 0.2, 0.3, 0.4});
    shader::resize_linear(subject, 1, 2);
    expectEffect("resize_bi_linear", {1, 2});
    // The operation resize() puts on resize_bell; the effect named resize is a different one.
    shader::resize(subject, 3, 4);
    expectEffect("resize_bell", {3, 4});
    shader::fast_blur(subject, 5, 6);
    // Only two values were passed; the 0.3 is there without being asked for.
    expectEffect("fast_blur", {5, 6, 0.3});
    shader::snow(subject, 7, 8);
    expectEffect("snow", {7, 8});
    shader::snow1(subject, 9, 10);
    expectEffect("snow1", {9, 10});

    // The capture must begin before the call, since alpha_mask() writes its effect's full name to
    // stderr.
    testing::internal::CaptureStderr();
    shader::alpha_mask(subject);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "composite.custom.alpha_mask\n");
    expectEffect("alpha_mask", {});
}

TEST_F(Effects, AStampIsADiscInItsFillColourWithASoftRim) {
    Rect& stamp = shader::newCircle(stage(), {300, 400}, 100);
    stamp.fillColor = {0, 0, 1};
    EXPECT_EQ(stamp.contentBounds(), (Bounds{200, 300, 400, 500}));
    // Under onePixelAUnit the stamp's 200 units are captured as 200 pixels whatever the device's
    // pixel ratio.
    onePixelAUnit.insert(stamp);
    const Bitmap picture = display::capturePixels(stamp);
    ASSERT_EQ(picture.width, 200);
    EXPECT_EQ(picture.at(11, 100), kBluePixel);
    // The centre of pixel 4 is 4.5 units inside the rim and holds alpha 115, or 0.45, which fits a
    // rim fading over 10 units. Pixel 11 is already past it.
    EXPECT_THAT(picture.at(4, 100), looksLike({0, 0, 255, 115}));
    EXPECT_EQ(picture.at(20, 20), kClearPixel);

    // With a radius of 50, the centre of pixel 0, 50 is 49.5 from the middle, just inside, and
    // that of 14, 14 is 50.2 away, just outside. At softness 1 the probe is 0.707 off the middle,
    // 0.014 of the radius, and half of the remaining 0.986 is 0.493.
    check(shader::filter, {{"circle", {{0, 50, kWhite}, {14, 14, kTransparent}}, {{"softness", 0}}},
                           {"circle", {{50, 50, faded(kWhite, 0.493)}}, {{"softness", 1}}}});
    subject.setEffect(effects::defineErase());
    // Pixel 26 is 23.5 from the middle and still full; pixel 12 is 37.5 away, three quarters of
    // the radius, and holds half.
    expectPixels({{26, 50, kWhite}, {12, 50, faded(kWhite, 0.5)}, {5, 5, kTransparent}});
}

TEST_F(Effects, FiltersReworkThePicture) {
    subject.fill = {makeTexture(square())};
    graphics().defineEffect(effects::aura());
    graphics().defineEffect(effects::resize());
    // The square's last pixel is 79 and the shadow's is 87, a shift of 8.
    const std::vector<Probe> hardShadow{{87, 87, {0, 0, 0, 0.5}}, {88, 87, kTransparent}, {25, 25, kOrange}};
    // A scale_x of 1 halves the picture towards the left edge: 20 to 80 becomes 10 to 40, so 39 is
    // the last orange column. The height is unchanged.
    const std::vector<Probe> halvedAcross{{10, 20, kOrange}, {39, 79, kOrange}, {40, 50, kTransparent}};
    // Many probes sit beside the edges at 20 and 80, where a wrong offset shows first. The color
    // case leaves g unset and gets 1, and its colour replaces the orange. With a heightOffset of
    // 0, fast_blur spreads sideways, 0.119 at 19, 50, but leaves 50, 19 clear. The dropshadow
    // still holds 3/8 of its 0.3 two pixels out and nothing three pixels out.
    check(
        shader::filter,
        {
            {"hole", {{50, 41, kTransparent}, {50, 39, kOrange}}},
            {"color", {{50, 50, {0.2, 1, 0.6, 0.8}}, {5, 5, kTransparent}}, {{"r", 0.2}, {"b", 0.6}, {"a", 0.8}}},
            {"tint", {{50, 50, kWhite}, {5, 5, kTransparent}}},
            {"clamp_to_border", {{13, 19, kOrange}, {49, 74, kOrange}, {51, 50, kTransparent}, {30, 76, kTransparent}}},
            {"blur", {{18, 50, faded(kOrange, 0.2)}, {21, 21, faded(kOrange, 0.6)}, {22, 22, kOrange}}},
            {"fast_blur",
             {{50, 50, {0, 0, 0, 0.3}}, {19, 50, {0, 0, 0, 0.119}}, {17, 50, {0, 0, 0, 0.028}}, {50, 19, kTransparent}},
             {{"heightOffset", 0}}},
            {"dropshadow", {{18, 50, {0, 0, 0, 0.3 * 3 / 8}}, {17, 50, kTransparent}, {20, 50, kOrange}}},
            {"shadow", hardShadow},
            {"test", hardShadow},
            {"aura", {{18, 50, {0.4, 0.7, 0.3, 0}}, {50, 21, {1, 1, 0.3, 1}}, {50, 50, kOrange}}},
            {"resize_bi_linear", halvedAcross, {{"scale_x", 1}}},
            {"resize", halvedAcross, {{"scale_x", 1}}},
            {"resize_bell", {{25, 25, faded(kOrange, 9.0 / 16)}, {70, 70, faded(kOrange, 1.0 / 16)}}, {{"scale_x", 5}}},
            {"anti_aliase", {{20, 20, kOrange}, {19, 20, kTransparent}}, {{"w", 9}}},
        });
}

TEST_F(Effects, OnlyTheKeyColourIsIgnoredAtAnyAlpha) {
    // Four bands of 25 pixels, picked by x / 25: the key colour opaque, the key at alpha 77, then
    // one step off in green and one step off in red. A single step is enough to be kept: 165 / 255
    // = 0.647 and 100 / 255 = 0.392.
    const Pixel bands[] = {{101, 164, 60, 255}, {101, 164, 60, 77}, {101, 165, 60, 255}, {100, 164, 60, 255}};
    subject.fill = {makeTexture(paintBitmap(kSide, kSide, [&](int x, int) { return bands[x / 25]; }))};
    check(shader::filter, {{"color_ignore",
                            {{10, 0, kTransparent},
                             {35, 0, kTransparent},
                             {60, 0, {0.396, 0.647, 0.235, 1}},
                             {85, 0, {0.392, 0.643, 0.235, 1}}}}});
}

TEST_F(Effects, OutlinesChangeColourEverySecond) {
    subject.fill = {makeTexture(square())};
    const Color outlines[] = {{1, 0, 0, 1}, {0.55, 0.55, 0.55, 1}};
    const Color selections[] = {{0.5, 0.4, 0.4, 0.9}, {0.2, 1, 0.2, 0.9}, {0.157, 0.835, 0.835, 0.9}};
    const Color glows[] = {{0.4, 0.4, 0.4, 0.3}, {0.2, 1, 0.2, 0.3}, {0.157, 0.835, 0.835, 0.3}};
    // Four rounds take both cycles past their end: the last expects outlines[1] and selections[0]
    // again.
    for (int second = 0; second < 4; ++second) {
        const Color glow = glows[second % 3];
        check(shader::filter, {{"outline", {{50, 50, outlines[second % 2]}, {5, 5, kTransparent}}},
                               {"colored_outline", {{50, 50, selections[second % 3]}, {5, 5, kTransparent}}},
                               {"time_dependent_color", {{50, 50, glow}, {5, 5, glow.withAlpha(0)}}}});
        // Time moves on only after the captures, so the three effects of a round are judged in the
        // same second.
        sim::waitMs(1000);
    }
}

TEST_F(Effects, CompositesCombineTwoPaints) {
    constexpr Color kTeal{0, 0.6, 1, 1};
    const auto topHalf = [](int, int y) { return y < 50 ? Pixel{0, 153, 255, 255} : kClearPixel; };
    subject.fill = {makeTexture(square())};
    subject.secondFill = {makeTexture(paintBitmap(kSide, kSide, topHalf))};
    // The mask takes colour from the second paint and alpha from the first, hence opaque black at
    // 50, 70. A scaleY of 2 ends the teal half at 25, between the probes at 22 and 30. The wipe
    // runs from x 30 to 70 here: pixel 39 has a teal share of (39.5 - 30) / 40 = 0.2375, so its
    // red is 0.7625. In test, orange times teal gives green 0.4 * 0.6 = 0.24.
    check(shader::composite,
          {
              {"alpha_mask", {{50, 30, kTeal}, {50, 70, kBlack}, {5, 30, kTransparent}}},
              {"texture_ignore", {{50, 22, kTeal}, {50, 30, kTransparent}, {5, 22, kTransparent}}, {{"scaleY", 2}}},
              {"eraser", {{50, 30, kTransparent}, {50, 70, kOrange}}},
              {"dual_texture_wipe",
               {{29, 30, kOrange}, {39, 30, {0.7625, 0.4475, 0.2375, 1}}, {70, 30, kTeal}},
               {{"textureMix", 0.5}}},
              {"test", {{50, 30, {0, 0.24, 0, 1}}, {50, 65, {0, 0, 0, 0.7}}, {12, 50, {0, 0, 0, 0.7 * 3 / 8}}}},
          });
}

TEST_F(Effects, WaterMirrorsThePicture) {
    const auto bands = [](int, int y) { return y < 50 ? Pixel{204, 0, 0, 255} : Pixel{0, 102, 102, 255}; };
    subject.fill = {makeTexture(paintBitmap(kSide, kSide, bands))};
    // The two levels mirror in opposite directions. At 0.5, row 60 shows mostly the red of row 39;
    // at 0.49, row 38 has lost its red and takes its colour from the lower band.
    check(shader::filter,
          {
              {"reflection", {{50, 49, {0.8, 0, 0, 1}}, {50, 60, {0.704, 0.046, 0.176, 1}}}, {{"waterLevel", 0.5}}},
              {"reflection", {{50, 80, {0, 0.2, 0.4, 1}}, {50, 38, {0, 0.152, 0.39, 1}}}, {{"waterLevel", 0.49}}},
          });
}

TEST_F(Effects, ProceduralPicturesFollowTheirFormulas) {
    check(shader::filter,
          {
              {"loading1", {{50, 60, kBlack}, {10, 10, kBlack}}},
              {"dynamic_neon_circle", {{50, 75, {0.197, 0.041, 0.040, 1}}, {20, 40, {0.200, 0.142, 0.653, 1}}}},
              {"anti_aliase_test",
               {{2, 2, {0.366, 0.622, 0.658, 1}},
                {97, 97, {0.366, 0.622, 0.658, 1}},
                {96, 49, {1, 0.6, 0, 1}},
                {2, 30, kBlack}}},
          });
    // Both effects follow the clock: after the wait loading1 is red at 59, 50, and the neon
    // circle's red at 50, 75 has dropped from 0.197 to 0.008.
    sim::waitMs(1500);
    check(shader::filter, {
                              {"loading1", {{59, 50, {1, 0, 0, 1}}, {90, 90, kBlack}}},
                              {"dynamic_neon_circle", {{50, 75, {0.008, 0.023, 0.024, 1}}}},
                          });
}

TEST_F(Effects, TheGradientDiscFadesDownwardsWithGrain) {
    shader::crunchy_gradient(subject, kWhite);
    const Bitmap result = render();
    EXPECT_EQ(result.at(50, 9), kClearPixel);
    // Alpha should centre on 191 at row 25 and 64 at row 75, with grain of about 51 either way.
    // Both ranges, 140 to 242 and 13 to 115, stay within 0 to 255, so clipping cannot distort the
    // middle or the spread.
    for (const int y : {25, 75}) {
        std::vector<int> row;
        for (int x = 30; x < 70; ++x) row.push_back(result.at(x, y).a);
        const auto [least, most] = std::ranges::minmax(row);
        EXPECT_NEAR((least + most) / 2.0, 255 * (1 - y / 100.0), 12);
        EXPECT_NEAR(most - least, 0.4 * 255, 20);
    }
}

TEST_F(Effects, SnowIsSparseMovesAndIgnoresItsParameters) {
    for (const auto apply : {shader::snow, shader::snow1}) {
        apply(subject, 10, 40);
        const Bitmap before = render();
        const auto flakes = std::ranges::count_if(before.pixels, [](Pixel pixel) { return pixel.a > 0; });
        // Between 20 and 800 of the 10,000 pixels may be lit. Red equal to alpha is what
        // premultiplied white gives.
        EXPECT_THAT(flakes, testing::AllOf(testing::Gt(20), testing::Lt(800)));
        EXPECT_TRUE(std::ranges::all_of(before.pixels, [](Pixel pixel) { return pixel.r == pixel.a; }));
        // Must come before the wait: with the clock standing still, only the parameters could
        // change the picture.
        apply(subject, 1, 1000);
        EXPECT_TRUE(render().pixels == before.pixels);
        sim::waitMs(200);
        EXPECT_FALSE(render().pixels == before.pixels);
    }
}

}  // namespace
}  // namespace tolvo
