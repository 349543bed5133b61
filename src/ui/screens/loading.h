#pragma once

#include <vector>

#include "engine/display/group.h"
#include "engine/time/tweens.h"

namespace tolvo::ui {

/// Covers the game and takes every touch while one screen gives way to the next. It belongs to no screen.
class LoadingOverlay : public Owner, public Service<LoadingOverlay> {
public:
    ~LoadingOverlay() override { removeObject(cover_); }

    /// Brings the overlay up and calls `onReady` half a second later. While an overlay is up, fading out too,
    /// nothing happens: the fade and what waits for it go on. Should `owner` end first, nobody would take the
    /// overlay down, so it fades out then instead of calling back.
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
