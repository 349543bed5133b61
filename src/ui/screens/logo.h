#pragma once

#include "engine/display/group.h"

namespace tolvo::ui {

/// The first thing on screen. It also frames the screens on a phone or an Android device: they are clipped to
/// the safe area, with black around it. It needs only the engine and the screen metrics.
class Splash : public Owner, public Service<Splash> {
public:
    Splash();
    ~Splash() override { removeObject(logo_); }

    /// Shows the logo, and calls `onReady` once it has been drawn.
    void create(Callback onReady);
    /// True from the moment the logo shows until `destroy`.
    bool isUp() const { return logo_ && !isLeaving_; }
    /// Leaves the logo for a second more, fades it out and calls `onDone`.
    void destroy(Callback onDone = {});
    /// Takes the logo away at once.
    void skip() { removeObject(logo_); }

private:
    void frameScreens();
    void placeFrame();
    void measureAgain();
    void showLogo();

    Handle<Container> globalContainer_;
    Handle<DisplayObject> defaultBackground_;
    Handle<Group> logo_;
    bool isLeaving_ = false;
};

inline Splash& LOGO() {
    return Splash::get();
}

}  // namespace tolvo::ui
