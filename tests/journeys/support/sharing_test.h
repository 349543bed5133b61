#pragma once

#include "tests/app/support/game_test.h"
#include "tests/sharing/support/test_service.h"

namespace tolvo::app {

/// Plays the whole game beside the stand-in service.
class SharingTest : public GameTest {
protected:
    static constexpr const char* kDownloadButton = "ui7-icon-3-3.png";
    static constexpr const char* kUploadButton = "ui7-icon-5-3.png";

    void startOnline() { start({.service = service.settings()}); }

    /// From the home screen.
    static void enterSharing() {
        press("sharing", ui::scene_info::kWebview);
        sharing::settle();
    }

    static void goHome() { press("back", ui::scene_info::kHome); }

    /// "newest", "downloaded", "best" or "own".
    static void chooseTab(const std::string& tab) {
        sim::tapOn("tab " + tab);
        sharing::settle();
    }

    /// Taps a card, named by its car's id or folder, and waits for what that opens.
    static void tapCar(const std::string& car) {
        sim::tapOn("car " + car);
        sim::waitMs(300);
    }

    /// Presses a button of the preview, and waits until that has gone.
    static void finishPreview(const char* button) {
        sim::tapOn(button);
        require(sim::waitUntil([] { return !sim::findLeaf("preview"); }, 60'000), "the preview stays");
        // It is out of sight a moment before it lets touches through.
        sim::waitMs(50);
        sharing::settle();
    }

    sharing::TestService service;
};

}  // namespace tolvo::app
