#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "tests/engine/render/window_test.h"

namespace tolvo {
namespace {

constexpr Bounds kViewport{0, 0, 400, 300};
constexpr unsigned kPicture = 7;

/// Draw calls made by hand, a quad at a time, each one a call of its own.
class Calls {
public:
    Calls() { list_.reset(kViewport); }

    Calls& quad(const Bounds& box, bool replaces, Pixel color = {10, 20, 30, 255}, unsigned texture = kPicture,
                double turn = 0, int masks = 0) {
        DrawCall call;
        call.material.texture = texture;
        call.material.blend = replaces ? kBlendReplace : kBlendNormal;
        call.material.maskCount = masks;
        call.scissor = kViewport;
        // Two calls in a row that share a material would be joined: a mask of its own number tells them apart.
        call.material.firstMask = static_cast<int>(list_.calls.size());
        list_.begin(call, box, {});
        const Vec2 middle = box.center();
        const Vec2 corners[] = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
        for (const Vec2 corner : corners) list_.addVertex(middle + rotated(corner - middle, turn), {}, color);
        list_.addQuad(0, 1, 2, 3);
        return *this;
    }

    Visibility visibility() const { return visibilityOf(list_, kViewport); }

private:
    DrawList list_;
};

TEST(Occlusion, WhatAnOpaquePictureDrawnLaterCoversIsLeftOut) {
    const Bounds under{100, 100, 200, 200};
    // Its reach, with the pixel that its smooth edges fade out over and one that filtering reaches.
    const Bounds reach{98, 98, 202, 202};
    const Bounds cover{50.2, 50.7, 250.5, 250.5};
    const struct {
        const char* name;
        Calls calls;
        std::size_t under;
        Bounds shown;
    } cases[] = {
        {"wholly under", Calls().quad(under, false).quad(cover, true), 0, Bounds::none()},
        {"its top under", Calls().quad(under, false).quad({0, 0, 400, 150.2}, true), 0, {98, 150, 202, 202}},
        {"its left under", Calls().quad(under, false).quad({0, 0, 130, 300}, true), 0, {130, 98, 202, 202}},
        {"a corner under", Calls().quad(under, false).quad({0, 0, 150, 150}, true), 0, reach},
        {"under two that make one",
         Calls().quad(under, false).quad({0, 0, 150, 300}, true).quad({149, 0, 300, 300}, true), 0, Bounds::none()},
        {"under a blended one", Calls().quad(under, false).quad(cover, false), 0, reach},
        {"under a masked one", Calls().quad(under, false).quad(cover, true, {}, kPicture, 0, 1), 0, reach},
        {"under a turned one", Calls().quad(under, false).quad(kViewport, true, {}, kPicture, 10), 0, reach},
        {"over it", Calls().quad(cover, true).quad(under, false), 1, reach},
    };
    for (const auto& [name, calls, index, shown] : cases) {
        const Visibility visibility = calls.visibility();
        EXPECT_EQ(visibility.scissors.at(index), shown) << name;
        EXPECT_FALSE(visibility.backdrop) << name;
    }
}

TEST(Occlusion, AFirstPlainColourOverEverythingIsTheBackdrop) {
    const Pixel sky{120, 200, 250, 255};
    const Visibility backdrop =
        Calls().quad({-10, -10, 410, 310}, true, sky, 0).quad({10, 10, 50, 50}, false).visibility();
    EXPECT_EQ(backdrop.backdrop, sky);
    EXPECT_TRUE(backdrop.scissors.front().isNone());

    for (const Calls& calls : {Calls().quad({0, 0, 400, 200}, true, sky, 0), Calls().quad(kViewport, false, sky, 0),
                               Calls().quad(kViewport, true, sky, kPicture),
                               Calls().quad({10, 10, 50, 50}, false).quad(kViewport, true, sky, 0)}) {
        EXPECT_FALSE(calls.visibility().backdrop);
    }
}

class OcclusionInAWindow : public WindowTest {};

/// Every pixel whose centre an opaque picture holds shows it, and every other shows what lies beneath, wherever its
/// edges fall between pixels.
TEST_F(OcclusionInAWindow, APictureLeftOutUnderACoverLeavesNoPixelWrong) {
    const FilePath blue = writePicture("blue.png", Bitmap(64, 64, kBluePixel));
    stage().background = kWhite;
    // Beneath the cover's bottom edge, and reaching across less than it does; the cover is large enough to be drawn
    // without blending.
    addRect(page, {320, 450}, {540, 300}, kRed.withAlpha(0.5));
    addRect(page, {320, 450}, {100, 100}, kGreen);
    Picture& cover = display::newImageRect(page, blue, {600, 400});
    for (const double offset : {0.0, 0.25, 0.5, 0.75}) {
        cover.isVisible = false;
        const Bitmap beneath = graphics().screenshot();
        cover.isVisible = true;
        cover.setPosition({320 + offset, 250 + offset});
        const Bitmap shot = graphics().screenshot();
        const Bounds held{20 + offset, 50 + offset, 620 + offset, 450 + offset};
        // As far down as the window reaches, past the bottom of what lies beneath if it can.
        for (int y = 40; y < std::min(620, shot.height); ++y) {
            for (int x = 10; x < 640; x += 7) {
                const Vec2 centre{x + 0.5, y + 0.5};
                // A centre on an edge may fall either way.
                const Bounds inner = held.grown(-0.02);
                if (held.grown(0.02).contains(centre) && !inner.contains(centre)) continue;
                ASSERT_EQ(shot.at(x, y), inner.contains(centre) ? kBluePixel : beneath.at(x, y))
                    << x << ", " << y << " at " << offset;
            }
        }
    }
}

}  // namespace
}  // namespace tolvo
