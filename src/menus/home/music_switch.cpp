/*
 * Each tap writes the new state to the config and raises a flag, and a repeating timer picks the
 * flag up and fades the common music channel towards that state.
 */
#include "menus/home/music_switch.h"

#include "foundation/config/app.h"
#include "menus/common/menu_scene.h"

namespace tolvo::menus {
namespace {

constexpr double kCheckMs = 50;
constexpr double kFadeMs = 1000;

}  // namespace

MusicSwitch::MusicSwitch(ui::MyScene& scene, MusicFaces faces) : scene_(scene) {
    const auto face = [this](const char* picture, bool turnsOn) {
        return ui::ButtonOptions{.defaultImage = image(picture),
                                 .overScale = MenuScene::kPressedScale,
                                 .normalTouchBounds = true,
                                 .onEvent = onTap([this, turnsOn] { setMusic(turnsOn); })};
    };
    name = "music";
    button_ = ui::ui_new::newSwitchButton(*this, {.members = {face(faces.on, false), face(faces.off, true)}});
    // The list of faces begins with the one for music that is on, so a stored off state needs one
    // step forward.
    if (!APP().config.music_state) button_->switchToNext();
    scene.timerMgr.setInterval(*this, kCheckMs, Callback([this] { startDueFade(); }));
}

void MusicSwitch::setMusic(bool isOn) {
    APP().config.music_state = isOn;
    isFadeDue_ = true;
    if (isOn) button_->switchBack();
}

void MusicSwitch::startDueFade() {
    // Reading the flag also clears it, so two taps within one 50 ms tick lead to a single fade,
    // towards the state set last.
    if (!std::exchange(isFadeDue_, false)) return;
    if (audio().isActive(kCommonMusicChannel)) {
        audio().fade(kCommonMusicChannel, kFadeMs, APP().config.music_state ? 1 : 0);
    } else {
        scene_.sndMgr.startCommonBg();
    }
}

}  // namespace tolvo::menus
