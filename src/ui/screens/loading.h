#pragma once

#include <vector>

#include "engine/display/group.h"
#include "engine/time/tweens.h"

namespace tolvo::ui {

/// Covers the game and takes every touch while one screen gives way to the next. It belongs to no screen.
class LoadingOverlay : public Owner, public Service<LoadingOverlay> {
public:
    ~LoadingOverlay() override { removeObject(cover_); }

    /// Brings the overlay up, also out of its fade, and calls `onReady` half a second later unless `owner`
    /// has ended by then. While it is fully up already, nothing happens.
    void start(Lifetime owner, Callback onReady);
    /// Fades the overlay out and then calls `done`; at once, when none is up. Several calls share one fade.
    void destroy(Callback done = {});

    /// True during the fade too.
    bool isUp() const { return static_cast<bool>(cover_); }

private:
    void show();
    void finishFade();

    Handle<Group> cover_;
    Transition fade_;
    std::vector<Callback> afterFade_;
};

inline LoadingOverlay& loading() {
    return LoadingOverlay::get();
}

}  // namespace tolvo::ui
