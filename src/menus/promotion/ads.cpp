/*
 * Decides whether an opportunity shows a promotion and, if so, builds the button, the poster and
 * the way to the store. An offer first updates a stored counter, whose new value selects the app,
 * and then checks that the app's pictures exist. The button opens the poster, and the poster's
 * store button opens the sum gate. A right answer there removes the poster and opens the app's
 * page. Since the counter lives in a file, the turns continue from one run to the next.
 */
#include "menus/promotion/ads.h"

#include <algorithm>
#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "foundation/config/platform.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/log/logger.h"
#include "foundation/storage/data_manager.h"
#include "menus/common/menu_scene.h"
#include "menus/popups/calculater.h"

namespace tolvo::menus {
namespace {

constexpr double kSlideDelayMs = 500;
constexpr double kSlideMs = 500;
constexpr double kDropMs = 1000;
/// The buttons' places on the poster, as shares of its box.
constexpr Vec2 kCloseAt{0.95, 0.05};
constexpr Vec2 kStoreAt{0.5, 0.92};

ui::ButtonView& newPictureButton(Group& parent, const std::string& picture, Callback onRelease) {
    return ui::newButton(
        parent,
        {.defaultImage = picture, .overScale = MenuScene::kPressedScale, .onEvent = onTap(std::move(onRelease))});
}

int loadTimes() {
    // A document without a usable count is read as 1, so the first opportunity gets number 2. The
    // upper limit leaves room for the caller to add one without overflow.
    const Json counter = Data().load(Ads::kCounterFile, {{"times", 1}});
    return std::min(json::integer(counter, "times").value_or(1), std::numeric_limits<int>::max() - 1);
}

void saveTimes(int times) {
    // The user is told of a full disk; the opportunity then goes uncounted.
    std::ignore = Data().save(Ads::kCounterFile, {{"times", times}});
}

bool winsDraw(double rate) {
    constexpr int kLots = 100;
    // With a rate of 0.3, the draw must exceed 70, which 30 of the 100 lots do. A rate of 0 lets
    // no lot win and a rate of 1 lets every lot win.
    return rng().integer(1, kLots) > (1 - rate) * kLots;
}

void openStore(const std::string& url) {
    if (const Status opened = device().openURL(url); !opened) Log().error(opened.reason());
}

}  // namespace

ui::ButtonView* Ads::offer(Group& parent) const {
    if (platform::isAndroid() || platform::isWin32()) return nullptr;
    const Advertisement* app = countOpportunity();
    // The turn is already spent when the pictures are checked, so an app without its pictures uses
    // up its turn and shows nothing.
    return app && hasPictures(*app) ? &addPromotionButton(parent, *app) : nullptr;
}

const Advertisement* Ads::countOpportunity() const {
    const int times = loadTimes() + 1;
    // Early opportunities count without a draw; later ones count only when they win it. From a
    // stored 7, a win saves 8 and asks for the app of turn 8, while a loss saves 7 again, so
    // losing does not skip an app.
    const bool counts = times <= config_.coachNums || winsDraw(config_.rate);
    saveTimes(counts ? times : times - 1);
    return counts ? config_.entryFor(times) : nullptr;
}

bool Ads::hasPictures(const Advertisement& app) const {
    const std::array pictures{config_.button1(app), config_.button2(app), config_.view(app), config_.closeButton()};
    return std::ranges::all_of(pictures, [](const std::string& picture) {
        return Image().getImageInfo(picture) && files().isFile({picture});
    });
}

ui::ButtonView& Ads::addPromotionButton(Group& parent, const Advertisement& app) const {
    // The button starts without an action because its handler needs a reference to the button
    // itself.
    ui::ButtonView& button = newPictureButton(parent, config_.button1(app), {});
    button.name = "promotion";
    button.onEvent = onTap([&button, ads = *this, app] {
        button.isVisible = false;
        // One button opens one poster: it is hidden and stops taking touches before the poster
        // appears.
        button.stopReceiveTouchEvent = true;
        ads.createAdsView(app);
    });
    const Size half = button.size() * 0.5;
    // It starts just below the screen: a button 100 high waits with its centre 50 under the bottom
    // edge and slides to 50 above it.
    button.setPosition({screen().R - half.width, screen().B + half.height});
    tweens().to(button, {.delay = kSlideDelayMs, .time = kSlideMs, .y = screen().B - half.height});
    return button;
}

Group& Ads::createAdsView(const Advertisement& app) const {
    Group& popup = display::newGroup(stage());
    popup.name = "poster";
    ui::addDimLayer(popup);
    Group& panel = display::newGroup(popup);
    const Bounds poster = Image().newImageRect(panel, config_.view(app)).localBounds();
    const auto leaveForStore = [&popup, url = app.url] {
        popup.removeSelf();
        openStore(url);
    };
    newPictureButton(panel, config_.closeButton(), [&popup] { popup.removeSelf(); }).setPosition(poster.at(kCloseAt));
    newPictureButton(panel, config_.button2(app), [&popup, leaveForStore] {
        // The poster owns the wait for the answer, so once it has ended a right answer opens no
        // store. Closing the gate leaves the poster standing.
        createACalculater(popup, leaveForStore);
    }).setPosition(poster.at(kStoreAt));
    display::centerOnSceen(panel);
    // The panel must be centred by now, since the drop starts half its height above its current
    // place and ends there.
    tweens().from(panel, {.time = kDropMs, .easing = easing::outElastic, .y = panel.y() - panel.height() / 2});
    return popup;
}

}  // namespace tolvo::menus
