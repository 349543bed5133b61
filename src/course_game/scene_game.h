#pragma once

#include "course_game/course_controls.h"
#include "track/popups/game_pause.h"

namespace tolvo::course_game {

/// The course game's screen. It drives the road `info.levelID` with the car of the folder `info.rolePathName`,
/// which it loads unless it is handed `info.carGroup`. No other screen leads here.
class SceneGame : public CourseHost {
public:
    /// Another after every restart; null once the screen is being left.
    CarGame* game() const { return static_cast<CarGame*>(game_.get()); }

    car::CarFolder carFolder() const override;
    void finish() override;
    void showPause(Group& parent, const ui::PopupOptions& entrance) override;
    void showSuspendedPause(Group& parent) override;

private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;
    void onDestroy() override;

    void startGame();
    void openPause(Group& parent, const ui::PopupOptions& entrance, track::GamePause::Choices choices);
    void goOn();
    void loadCar();
    void onStopButton();
    void clear();

    void restart();
    void home();
    void edit();
    /// Ends the game once the loading overlay covers it.
    void clearBehindOverlay(Callback then);

    Handle<Group> gameGroup_;
    Owned<figures::BaseGame> game_;
    Handle<CourseControls> controls_;
    Handle<DisplayObject> pausePopup_;
};

}  // namespace tolvo::course_game
