#include "engine/device/device.h"

#include "tests/engine/support/engine_test.h"

namespace tolvo {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheDesktopIsOneFixedLandscapeScreen) {
    EXPECT_EQ(device().info().visibleArea(), (Bounds{-798, 0, 2846, 2732}));
    EXPECT_EQ(device().info().pixelRatio(), 1);
}

TEST_F(DeviceTest, TheIdentifierIsMadeOnceForAnInstallation) {
    const std::string id = device().deviceId();
    EXPECT_EQ(id.size(), 32U);
    EXPECT_EQ(Device({}, false).deviceId(), id);
}

TEST_F(DeviceTest, OnlyWebAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/ a", "javascript:x", ""}) {
        EXPECT_FALSE(device().openURL(url)) << url;
    }
    EXPECT_TRUE(device().openURL("https://example.com/?a=1&b=2"));
    EXPECT_EQ(device().openedURLs().size(), 1U);
}

}  // namespace
}  // namespace tolvo
