/*
 * Lays the stop button at the top left, behind its hand, and the horn and alarm along the right
 * edge. Docking a switch records where it rests and where it hides, and a screen-wide detector
 * later slides all docked switches between those two places. Constructing the controls needs a
 * game that already has its car and sounds.
 */
#include "course_game/course_controls.h"

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/show_hide.h"
#include "track/build/track_button.h"
#include "ui/buttons/ui.h"

namespace tolvo::course_game {
namespace {

constexpr const char* kHorn = "/scene/game/laba-1.png";
constexpr const char* kHornSounding = "/scene/game/laba-2.png";
constexpr const char* kLight = "/scene/game/ui4-light-1.png";
/// How far a button's centre lies from the screen's edge, as a share of its size.
constexpr double kInset = 0.45;
/// How far the stop button's panel rises, as a share of its height.
constexpr double kPanelRise = 0.8;

}  // namespace

CourseControls::CourseControls(TransitionManager& transMgr, const CarGame& game, const Callback& onStop)
    : transMgr_(transMgr) {
    addStop(onStop);

    DisplayObject& horn = addHorn(game.sounds());
    // The size comes from the image's listing, not from the switch button itself.
    dock(horn, Image().listedSize(image(kHorn)), screen().CY);

    auto& alarm = add<track::AlarmSwitch>(game.playerCar(), game.sounds());
    const Size alarmSize = Image().listedSize(image(kLight));
    dock(alarm, alarmSize, screen().T + kInset * alarmSize.height);
    alarm.show();

    const auto makeWay = [this] {
        hideStop();
        slideSwitches(false);
    };
    // Comes last because it is handed all the buttons and the hand's trigger, which the steps
    // above create.
    hiddenDetect_ = ui::addScreenHiddenDetect(*this, {homeButton_, hand_.trigger, alarm, horn}, makeWay,
                                              [this] { slideSwitches(true); });
}

void CourseControls::addStop(const Callback& onStop) {
    Group& panel = add<Group>();
    homeButton_ = ui::newButton(panel, track::trackButton("/scene/common/ui4-stop.png", onStop));
    homeButton_->name = "stop";
    // A button 100 wide has its centre 45 from the edge, so 5 units of it lie beyond the screen.
    homeButton_->setPosition(Vec2{screen().L, screen().T} + Vec2{homeButton_->width(), homeButton_->height()} * kInset);
    // A panel 100 high gets a y that is 80 above the screen's top.
    hand_ = ui::addLeftTopHiddenTrigger(*transMgr_, *this, panel, {}, {0, screen().T - kPanelRise * panel.height()});
}

DisplayObject& CourseControls::addHorn(const std::shared_ptr<track::SignalSoundManager>& sounds) {
    auto& horn = ui::newSwitchButton(*this, {.members = {{.defaultImage = image(kHorn)},  //
                                                         {.defaultImage = image(kHornSounding)}},
                                             .autoSwitch = false});
    horn.name = "horn";
    // Sounds on release, not on press. The picture changes before the sound starts, and the
    // sound's completion changes it back; until then the second member takes the touches, so honks
    // cannot pile up.
    horn.member(0).onEvent = [&horn, sounds](const ui::ButtonEvent& event) {
        if (event.phase != ui::ButtonPhase::Release) return;
        horn.switchToNext();
        sounds->horn({horn, [&horn](const SoundCompletion&) { horn.switchBack(); }});
    };
    // A touch on it must not drive the car.
    horn.member(1).onEvent = [](const ui::ButtonEvent&) {};
    return horn;
}

void CourseControls::dock(DisplayObject& object, Size size, double y) {
    // A switch 100 wide rests with its centre at R - 45 and hides at R + 100, where its left edge
    // is still 50 past the screen. Only x differs, so `y` is set once.
    switches_.push_back(
        {.object = object, .shownX = screen().R - kInset * size.width, .hiddenX = screen().R + size.width});
    object.setPosition({switches_.back().shownX, y});
}

void CourseControls::slideSwitches(bool isShown) const {
    for (const SideSwitch& side : switches_) {
        const Slide slide{.transMgr = transMgr_.get(), .x = isShown ? side.shownX : side.hiddenX};
        (isShown ? objectTransIn : objectTransOut)(*side.object, slide);
    }
}

}  // namespace tolvo::course_game
