#pragma once

#include <optional>

#include "engine/display/group.h"
#include "foundation/registries/transition_manager.h"

namespace tolvo::ui {

struct PopupOptions {
    /// Where the panel comes from, and how large it is there; by default, as last time. Given both, the panel
    /// also closes back into them.
    std::optional<Vec2> from;
    std::optional<double> scale;
    double time = 250;
    Easing easing = easing::linear;
    Callback done;
};

struct MoveInOptions {
    std::optional<Vec2> from;
    double time = 250;
    Easing easing = easing::outElastic;
    Callback done;
};

/// Greys the screen out, and keeps every touch from it.
DisplayObject& addDimLayer(Group& parent);

/// The root of a popup, with its ways of coming and going. No touch reaches it while it moves.
///
/// A subclass makes its dim layer as its first child, then its panel, and then calls `extend`.
class Popup : public Group {
public:
    /// Grows the panel into its place.
    void popup(PopupOptions options = {});
    /// Slides the panel into its place.
    void moveIn(MoveInOptions options = {});
    /// Shrinks the panel back to where it came from. Touches stay blocked: `done` should remove the popup.
    void onClose(Callback done, Easing easing = easing::linear);
    /// Shows the panel and the dim layer in full, and lets touches through.
    void resetTransforms();
    void blockTouches(bool isBlocked);

protected:
    /// The animations run in `transMgr`, which is the screen's or the game's.
    explicit Popup(TransitionManager& transMgr) : transMgr_(transMgr) {}
    /// For a popup that belongs to no screen: they run in a registry of its own.
    Popup() : transMgr_(attach<TransitionManager>()) {}

    void extend(DisplayObject& panel);
    /// Each time the panel has come to rest in its place.
    virtual void onShown() {}

private:
    DisplayObject& dimLayer() const { return child(0); }
    void arriveFrom(Tween start, double dimTime, Callback done);

    Handle<TransitionManager> transMgr_;
    Handle<DisplayObject> panel_;
    Handle<DisplayObject> topBlocker_;
    Vec2 origin_;
    double originScale_ = 0.01;
};

}  // namespace tolvo::ui
