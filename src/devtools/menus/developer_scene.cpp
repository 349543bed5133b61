/*
 * Supplies the widgets that developer screens share, and the paged menu that opens those screens.
 * `DeveloperMenu::onCreate` fills a grid with one cell for each entry; releasing a touch on a cell
 * hands the current page to the entry's `open`, and `openIfThere` goes to the resulting screen if
 * it is registered. Text buttons and menu cells handle touches alike: they take the focus on the
 * first contact, repaint, and give the focus back when the touch is over.
 */
#include "devtools/menus/developer_scene.h"

#include <algorithm>

#include "devtools/menus/test_scene_info.h"
#include "engine/device/device.h"
#include "engine/display/display.h"
#include "engine/input/touches.h"
#include "foundation/config/app.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"
#include "menus/popups/calculater.h"
#include "ui/buttons/ui.h"

namespace tolvo::devtools {
namespace {

constexpr const char* kChineseFont = "assets/fonts/wqy-microhei.ttc";

constexpr double kTextButtonRadius = 50;
constexpr Color kTextButtonFill{1, 0.2, 0.5, 0.7};
constexpr Color kTextButtonPressedFill{1, 0.2, 0.5, 1};
// Black, unlike the game's ink: this button is the developers' alone, and no child ever sees it.
constexpr Color kTextButtonStroke{0, 0, 0, 1};
constexpr Color kTextButtonPressedStroke{0.4, 0.1, 0.2, 1};
constexpr Color kTextButtonPressedLabel{0, 0, 0, 0.5};

constexpr ui::GridShape kNumberGrid{.rows = 3, .columns = 3, .insets = {.top = 100, .bottom = 100}};
constexpr ui::GridShape kDotGrid{.rows = 3, .columns = 3, .insets = {.left = 50, .right = 50}};

constexpr const char* kMenuBackground = "#f6bb1aff";
constexpr const char* kTileFill = "#a96511ff";
constexpr const char* kTilePressedFill = "#a9001144";
constexpr Size kTileSize{500, 200};
constexpr double kLabelSize = 44;

// Fields that are not set are left out: a page number of 2 alone gives "{ pageNo = 2, }", and
// nothing set gives "{ }".
std::string describe(const ui::SceneInfo& info) {
    std::string text = "{";
    const auto add = [&text](std::string_view key, const auto& value) {
        if (value) text += fmt::format(" {} = {},", key, *value);
    };
    add("pageNo", info.pageNo);
    add("courseName", info.courseName);
    add("roleName", info.roleName);
    add("dataPath", info.dataPath);
    add("levelID", info.levelID);
    return text + " }";
}

}  // namespace

FilePath labelFont(std::string_view text) {
    // In UTF-8 each byte of a character outside ASCII is 0x80 or above, so one such byte picks the
    // other font. The cast matters where `char` is signed, since those bytes would be negative and
    // pass the test. An empty text counts as plain.
    const bool isPlain = std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return FilePath{isPlain ? kDefaultFont : kChineseFont};
}

Group& DeveloperScene::createTextButton(Group& parent, const std::string& label,
                                        std::function<void(const TouchEvent&)> onEnded, double labelSize) {
    Group& button = display::newGroup(parent);
    // The centre lies one radius in from both axes, so the button group's origin is the top left
    // corner of the circle's box.
    Circle& face = display::newCircle(button, {kTextButtonRadius, kTextButtonRadius}, kTextButtonRadius);
    Text& text = display::newText(button, {.text = label,
                                           .position = face.position(),
                                           .fontSize = labelSize,
                                           .align = TextAlign::Center,
                                           .font = labelFont(label)});
    // Used for the first painting and for each touch event. It refers to the face and the label,
    // which live in the same button group as the listener.
    const auto show = [&face, &text](bool isPressed) {
        face.fillColor = isPressed ? kTextButtonPressedFill : kTextButtonFill;
        face.strokeColor = isPressed ? kTextButtonPressedStroke : kTextButtonStroke;
        text.fillColor = isPressed ? kTextButtonPressedLabel : kWhite;
    };
    face.strokeWidth = 2;
    show(false);
    face.touch.listen(face, [&face, show, onEnded = std::move(onEnded)](const TouchEvent& event) {
        // With the focus, the circle still hears a finger that slides off it; otherwise the
        // release could go elsewhere and leave the pressed colours on.
        if (event.phase == TouchPhase::Began) touches().setFocus(face, event.id);
        show(!event.isOver());
        if (event.isOver()) {
            touches().releaseFocus(event.id);
            // A touch that is over without having ended normally restores the colours but does not
            // run the callback.
            if (event.phase == TouchPhase::Ended && onEnded) onEnded(event);
        }
        return true;
    });
    return button;
}

ui::PagerSlideView& DeveloperScene::addSlideViewWithDotPager(Group& parent, int count) {
    return BaseScene::addSlideViewWithDotPager(parent, count, kDotGrid);
}

ui::PagerSlideView& DeveloperScene::addSlideViewWithNumberPager(Group& parent, int count) {
    return BaseScene::addSlideViewWithNumberPager(parent, count, kNumberGrid);
}

// The count belongs to the caller and is held by reference, so it must outlive the button.
// Reaching `kReleasesForDeveloperMode` turns test mode on, and further releases merely set it
// again.
ui::ButtonView& DeveloperScene::addDeveloperModeButton(Group& parent, int& releases) {
    const auto count = [&releases](const ui::ButtonEvent&) {
        if (++releases < kReleasesForDeveloperMode) return;
        Log().info("test mode is on ...... ");
        APP().config.testMode = true;
    };
    const std::string picture = image("/scene/calculater/button.png");
    ui::ButtonView& button =
        ui::newButton(parent, {.defaultImage = picture, .over = picture, .onEvent = ui::byPhase({}, count)});
    button.name = "developer mode";
    button.setPosition({screen().L + button.width() / 2, screen().B - button.height() / 2});
    // The button cannot be seen, and the next line keeps it open to touches all the same.
    button.isVisible = false;
    button.isHitTestable = true;
    return button;
}

ui::ButtonView& DeveloperScene::addShareButton(Group& parent, Callback onPress) {
    // The address is read when the popup runs this, not when the button is made, so a change in
    // the configuration is respected.
    const auto openStore = [] {
        const std::string& url = APP().config.service.storeURL;
        if (url.empty()) {
            Log().info("the deployment names no store page, so the share button opens nothing");
            return;
        }
        if (const Status opened = device().openURL(url); !opened) Log().error(opened.reason());
    };
    ui::ButtonView& button = addTopLeftButton(parent, image("/scene/select/share"),
                                              [&parent, openStore] { menus::createACalculater(parent, openStore); });
    // The handler already on the button, which opens the popup, is passed on as the second one, so
    // `onPress` is added without replacing it.
    if (onPress) button.onEvent = ui::byPhase([onPress](const ui::ButtonEvent&) { onPress(); }, button.onEvent);
    button.name = "share";
    return button;
}

ui::ButtonView& DeveloperScene::addBackToMenu(Group& parent, ui::scene_info::PageNo pageNo) {
    // The page number is copied into the handler and given to the menu's descriptor, so going back
    // can return to the page that the user left.
    ui::ButtonView& button = addTopLeftButton(parent, image("/scene/common/btn_back"), [pageNo] {
        ui::gotoScene(test_scene_info::home(pageNo), ui::transition::back());
    });
    button.name = "back";
    return button;
}

void DeveloperScene::openIfThere(const ui::SceneDescriptor& descriptor) {
    // A menu may list a screen that nobody has registered; picking it is logged and leaves the
    // user where they are.
    if (!ui::sceneRegistry().has(descriptor.name)) {
        Log().info(fmt::format("there is no screen \"{}\" yet, so the menu stays", descriptor.name));
        return;
    }
    ui::gotoScene(descriptor);
}

void DeveloperScene::logInfo(std::string_view heading) const {
    Log().debug(fmt::format("{}{}", heading, describe(info)));
}

void DeveloperMenu::onCreate() {
    display::addFullScreenColorBackground(view(), hexColor(kMenuBackground));
    if (hasShareButton_) addShareButton(view());

    grid_ = addSlideViewWithNumberPager(view(), static_cast<int>(entries_.size()));
    grid_->setDebug(true);
    grid_->setLazyLoading(false);
    grid_->setPosition({screen().CX, screen().CY});
    // The renderer has to be in place before `render` asks for cells. Cell ids serve as indexes
    // into `entries_`, and `at` throws for one out of range.
    grid_->attachCellRender(
        [this](const ui::GridCell& cell, auto&) -> DisplayObject& { return newCell(entries_.at(cell.id)); });
    grid_->render();
    logInfo("page info:");
    // The page is set when the menu is reopened from a screen that kept its number; without one
    // the grid stays where it starts.
    if (info.pageNo) grid_->swithToPage(*info.pageNo, ui::PagerSlideView::kSwitchMs);

    // The counter is a member of the menu, so it lasts as long as the button that refers to it.
    addDeveloperModeButton(view(), developerReleases_);
}

// The touch handler keeps a reference to the entry, so `entries_` must not be changed while its
// cells exist.
DisplayObject& DeveloperMenu::newCell(const MenuEntry& entry) {
    Group& cell = display::newGroup(view());
    cell.name = entry.label;
    Rect& tile = display::newRect(cell, {}, kTileSize);
    tile.fillColor = hexColor(kTileFill);
    display::newText(
        cell,
        {.text = entry.label, .fontSize = kLabelSize, .align = TextAlign::Center, .font = labelFont(entry.label)});

    // The cell hears the touches of its label too, ahead of the grid that it lies in.
    TouchRecordMgr().addFunctionListener(cell, [this, &cell, &tile, &entry](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            // The focus keeps the later phases of this touch coming to the cell, which must see
            // the end to restore the tile's colour.
            touches().setFocus(cell, event.id);
            tile.fillColor = hexColor(kTilePressedFill);
            return true;
        }
        if (!event.isOver()) return true;
        touches().releaseFocus(event.id);
        tile.fillColor = hexColor(kTileFill);
        // The page is read at the release, so the screen is told the page showing at that moment.
        // A cancelled touch opens nothing.
        if (event.phase == TouchPhase::Ended) openIfThere(entry.open(grid_->getCurrentPageNo()));
        return true;
    });
    return cell;
}

}  // namespace tolvo::devtools
