/*
 * Builds a layout under a parent and gives access to its objects by a path of names, one for each
 * level. Lookups start at the root and throw when a step fails, so callers get a reference and
 * need no null check. The loader is kept after building, so that `clone` can make more objects
 * from the same layout.
 */
#include "ui/layout/psd_ui_manager.h"

#include "ui/components/button.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::ui {

PsdUiManager::PsdUiManager(Group& parent, const std::string& layoutName, bool withTapSound)
    : loader_(layoutName), layout_(loader_.createLayoutNode(parent)) {
    if (!withTapSound) return;
    for (const DisplayObject* object : layout_->children()) {
        // Goes through the root's direct children only. A rectangle or placeholder can carry the
        // setting without having got the component, hence the second test.
        if (layerInfo(*object).layer->setting.button != "1" || !component::get<Button>(*object)) continue;
        addButtonEvent(*object, ButtonPhase::Press, [] { SoundManager().tap(); });
    }
}

DisplayObject& PsdUiManager::getChild(Path path) const {
    DisplayObject* object = &*layout_;
    for (const std::string_view name : path) {
        const auto* node = dynamic_cast<const LayoutNode*>(object);
        // On a device an unknown name gives null here, which the next line turns into an error. An
        // empty path skips the loop and returns the root.
        object = node ? node->getChild(name) : nullptr;
        require(object != nullptr, "{}: {} not found!!!", layout_->loadPath, name);
    }
    return *object;
}

LayoutNode& PsdUiManager::getGroup(Path path) const {
    DisplayObject& object = getChild(path);
    auto* node = dynamic_cast<LayoutNode*>(&object);
    require(node != nullptr, "{}: {} is no group", layout_->loadPath, object.name);
    return *node;
}

DisplayObject& PsdUiManager::clone(Group& parent, Path path) const {
    // Builds anew from the decoded layer, so later changes to the existing object are not carried
    // over. The root has no layer attached, so an empty path throws.
    return loader_.clone(parent, *layerInfo(getChild(path)).layer);
}

void PsdUiManager::addButtonEvent(const DisplayObject& object, ButtonPhase phase, Callback callback) {
    auto* button = component::get<Button>(object);
    // Tested before the callback, so a wrong object is reported even when there is nothing to
    // register. `registerButton` relies on an empty callback being skipped.
    require(button != nullptr, "\"{}\" is no button", object.name);
    if (!callback) return;
    auto& event = phase == ButtonPhase::Press     ? button->onPress
                  : phase == ButtonPhase::Release ? button->onRelease
                                                  : button->onEnsure;
    event.listen(*button, [callback = std::move(callback)](const TouchEvent&) { callback(); });
}

void PsdUiManager::registerButtonAction(std::string_view name, Callback onRelease) const {
    registerButton({name}, {}, std::move(onRelease));
}

DisplayObject& PsdUiManager::registerButton(Path path, Callback onPress, Callback onRelease) const {
    DisplayObject& button = getChild(path);
    addButtonEvent(button, ButtonPhase::Press, std::move(onPress));
    addButtonEvent(button, ButtonPhase::Release, std::move(onRelease));
    return button;
}

}  // namespace tolvo::ui
