#pragma once

#include "engine/core/service.h"
#include "engine/display/display_object.h"

namespace tolvo {

/// An invisible sheet over the safe area. At rest, touches pass it by.
class ScreenCover : public Service<ScreenCover> {
public:
    ScreenCover();
    ~ScreenCover() { removeObject(sheet_); }

    /// Lifts the cover over everything, to swallow every touch for as long as `holder` lives. There is no call
    /// to forget: however the holder ends, the game hears again.
    void raise(const Lifetime& holder);
    bool isUp() const { return !sheet_->touch.empty(); }

private:
    Handle<DisplayObject> sheet_;
};

inline ScreenCover& SCREEN_COVER() {
    return ScreenCover::get();
}

}  // namespace tolvo
