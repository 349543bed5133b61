/*
 * Sets up an engine in which the four menus are real and the screens for drawing and building are
 * empty. Tests move with visit and wait with arriveAt, which also returns what the new screen was
 * given.
 */
#include "tests/menus/support/menus_test.h"

#include "car/document/car_folder.h"
#include "car/document/saved_cars.h"
#include "engine/files/files.h"
#include "menus/gallery/scene_gallery.h"
#include "menus/home/scene_home.h"
#include "menus/select/scene_level_select.h"
#include "menus/select/scene_select.h"
#include "tests/car/support/car_folders.h"

namespace tolvo::menus {
namespace {

// The loading overlay has to be taken down here, or arriveAt would wait for it in vain.
class EmptyScreen : public ui::MyScene {
    void onCreate() override { ui::loading().destroy(); }
};

}  // namespace

MenusTest::MenusTest(std::string_view device, std::string_view platform)
    : CarTest([device, platform](EngineOptions& engine) {
          engine.device = deviceProfile(device).value();
          // An empty platform keeps the one from the device profile.
          if (!platform.empty()) engine.device.platform = platform;
      }) {
    using namespace ui::scene_info;
    ui::SceneRegistry& registry = ui::sceneRegistry();
    registry.add<SceneHome>(kHome);
    registry.add<SceneSelect>(kSelect);
    registry.add<SceneLevelSelect>(kLevelSelect);
    registry.add<SceneGallery>(kGallery);
    registry.add<EmptyScreen>(kDraw);
    registry.add<EmptyScreen>(kBuild);
}

void MenusTest::visit(const ui::SceneDescriptor& descriptor) {
    ui::gotoSceneBehindOverlay(descriptor);
    arriveAt(descriptor.name);
}

const ui::SceneInfo& MenusTest::arriveAt(std::string_view name) {
    const bool hasArrived = sim::waitUntil(
        [name] { return scenes().currentName() == name && !scenes().isChanging() && !ui::loading().isUp(); });
    require(hasArrived, "\"{}\" was not reached; the screen is \"{}\"", name, scenes().currentName());
    // The reference belongs to the current scene, so read it before leaving that screen.
    return dynamic_cast<ui::MyScene&>(*scenes().current()).info;
}

bool MenusTest::staysOnScreen() {
    // The handle empties when its scene goes, so even a reload of the same screen counts as
    // leaving.
    const Handle<Scene> shown = scenes().current();
    sim::waitMs(2000);
    return shown && !ui::loading().isUp();
}

void MenusTest::keepCars(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const car::CarFolder folder = car::copyCourseCar("51", name);
        // Without its body pictures, a test can tell whether they were drawn anew. The last name
        // added is the newest car.
        ASSERT_TRUE(files().removeTree(folder.body()) && car::SavedCars().add(name));
    }
}

void MenusTest::turnPage() {
    const Vec2 from{screen().CX + 600, screen().CY + 300};
    // Dragging left by half the screen's width turns to the next page.
    sim::drag(from, from - Vec2{screen().RW / 2, 0});
    sim::waitMs(450);
}

}  // namespace tolvo::menus
