#pragma once

#include "ui/buttons/switch_button.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::menus {

/// The two faces of a music switch, as names of the images folder.
struct MusicFaces {
    const char* on = "/scene/home/ui1-music-on.png";
    const char* off = "/scene/home/ui1-music-off.png";
};

/// The panel that turns the music off and on. Music that is off plays on in silence.
class MusicSwitch : public Group {
public:
    explicit MusicSwitch(ui::MyScene& scene, MusicFaces faces = {});

private:
    void setMusic(bool isOn);
    void startDueFade();

    ui::MyScene& scene_;
    Handle<ui::SwitchButton> button_;
    /// The setting has changed and the music is yet to follow, so that of quick changes only the last is heard.
    bool isFadeDue_ = false;
};

}  // namespace tolvo::menus
