/*
 * Reads from the live game what is on screen: the current screen, covers, popups, an open level
 * and the things a finger can press. Nothing is kept between calls, and the pointers lead into the
 * display tree, so they should be used before further frames change it. popups() and targets()
 * need a current scene; isCovered() also answers true when there is none, so waiting on it first
 * meets that need.
 */
#include "tests/journeys/monkey/sight.h"

#include <algorithm>

#include "foundation/config/screen_metrics.h"
#include "foundation/touch/screen_cover.h"
#include "track/scene_build.h"
#include "ui/screens/loading.h"
#include "ui/screens/logo.h"
#include "workshop/palettes/palette_card.h"

namespace tolvo::monkey {
namespace {

constexpr std::string_view kPopupNames[] = {"editOrPlay", "replay",     "photo",     "preview",
                                            "networkTip", "pausePopup", "failPopup", "finishPopup"};

bool isTarget(const DisplayObject& object) {
    // Palette cards and bar items count even when their own touch is empty.
    const bool answers = !object.touch.empty() || dynamic_cast<const workshop::PaletteCard*>(&object) ||
                         dynamic_cast<const track::BarItem*>(&object);
    if (!answers) return false;
    const Bounds box = object.contentBounds();
    return box.width() < screen().RW * 0.9 && SCREEN_BOUNDS().contains(box.center());
}

void collectTargets(DisplayObject& object, std::vector<DisplayObject*>& found) {
    // Skips an object with its whole subtree only when it is neither visible nor open to hit
    // tests; an invisible one that can still be hit is searched.
    if (!object.isVisible && !object.isHitTestable) return;
    if (isTarget(object)) found.push_back(&object);
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->childList()) collectTargets(*child, found);
    }
}

}  // namespace

bool isOn(std::string_view screenName) {
    return scenes().currentName() == screenName;
}

bool isCovered() {
    return !scenes().current() || scenes().isChanging() || ui::LOGO().isUp() || ui::loading().isUp() ||
           SCREEN_COVER().isUp();
}

std::vector<DisplayObject*> popups() {
    std::vector<DisplayObject*> found = scenes().current()->view().children();
    // Popups on the stage follow those of the scene, so callers that take the last one as the
    // topmost prefer the stage.
    std::ranges::copy(stage().children(), std::back_inserter(found));
    std::erase_if(found, [](const auto* object) { return std::ranges::count(kPopupNames, object->name) == 0; });
    return found;
}

const track::BuildManager* openLevel() {
    // The cast gives null for another kind of scene and for no scene at all, so both mean that no
    // level is open.
    const auto* scene = dynamic_cast<track::SceneBuild*>(scenes().current());
    return scene ? scene->buildMgr() : nullptr;
}

std::vector<DisplayObject*> targets() {
    const std::vector<DisplayObject*> open = popups();
    std::vector<DisplayObject*> found;
    // While popups are open only the last is searched, so the screen beneath offers no targets.
    collectTargets(open.empty() ? scenes().current()->view() : *open.back(), found);
    return found;
}

}  // namespace tolvo::monkey
