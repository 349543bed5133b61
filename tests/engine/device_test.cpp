/*
 * Checks how the device describes its screen, keeps its identifier and opens addresses. Screens
 * are as high as the canvas, 2732, and a wider one shows more to the left and right, with the
 * canvas staying in the middle.
 */
#include "engine/device/device.h"

#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheDesktopIsALandscapeScreenAsHighAsTheCanvas) {
    const DeviceInfo desktop = *deviceProfile("desktop");
    // The width is 2846 + 798 = 3644, centred on x = 1024.
    EXPECT_EQ(desktop.visibleArea(), (Bounds{-798, 0, 2846, 2732}));
    EXPECT_EQ(desktop.pixelRatio(), 1);
    EXPECT_EQ(device().info().pixels, options.device.pixels) << "the device that the engine was given";
}

// A display of any shape gets a screen of its shape, but none narrower than 3:4 or wider than 20:9.
TEST(DesktopScreen, TakesTheShapeOfItsDisplayWithinBounds) {
    // The width is 2732 times the display's ratio, rounded: 1920 / 1080 gives 4857. 2560 x 1080 is
    // beyond 20:9 and stops at 6071; 300 x 2000 stops at 3:4, which is 2049.
    const std::pair<Size, double> widths[] = {{{1366, 1024}, 3644}, {{1920, 1080}, 4857}, {{2560, 1080}, 6071},
                                              {{3840, 1080}, 6071}, {{1000, 1000}, 2732}, {{1080, 1920}, 2049},
                                              {{300, 2000}, 2049}};
    for (const auto& [shape, width] : widths) {
        EXPECT_EQ(desktopScreenOf(shape), (Size{width, 2732})) << shape.width << " x " << shape.height;
    }
    DeviceInfo wide;
    wide.pixels = desktopScreenOf({1920, 1080});
    EXPECT_EQ(wide.visibleArea(), (Bounds{-1404.5, 0, 3452.5, 2732}));
    EXPECT_EQ(wide.pixelRatio(), 1);
}

TEST_F(DeviceTest, TheIdentifierIsMadeOnceForAnInstallation) {
    const std::string id = device().deviceId();
    EXPECT_EQ(id.size(), 32U);
    // A second device finds the same identifier, so it is stored outside the object.
    EXPECT_EQ(Device({}, false).deviceId(), id);
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/ a", "javascript:x", ""}) {
        EXPECT_FALSE(device().openURL(url)) << url;
    }
    EXPECT_TRUE(device().openURL("https://example.com/?a=1&b=2"));
    // Refused addresses leave no entry in the list.
    EXPECT_EQ(device().openedURLs().size(), 1U);
}

}  // namespace
}  // namespace tolvo
