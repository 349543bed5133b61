#pragma once

#include "car/document/car_folder.h"
#include "track/build/alarm_switch.h"
#include "track/build/build_mode.h"
#include "track/build/run_mode.h"
#include "track/level/xml_loader.h"
#include "track/script/custom_class_parser.h"

namespace tolvo::track {

/// One level from its overview to its end, in build mode or run mode: the level, the car and all that works on them.
/// Removing it stops the physics world.
class BuildManager : public Group, private LevelOutcome {
public:
    enum class Mode { Intro, Building, Running };

    /// The mode or the zoom is another.
    Event<> changed;
    Event<> failed;
    /// With the stars that were gathered.
    Event<int> finished;

    /// Lays the level out and shows its overview. Throws when the level or the car cannot be loaded.
    void create(const std::string& level, const car::CarFolder& carFolder, Vec2 alarmPosition);
    /// Plays the intro and then builds; a level with nothing to build runs at once.
    void start();
    /// This, and so `start`, throws for a bad script.
    void run();
    void build();

    Mode mode() const { return mode_; }
    bool doNotNeedToBuild() const { return toolbar_->doNotNeedToBuild(); }

    /// Each mode has its own choice, which is kept in the game's settings.
    bool isZoomedIn() const;
    void toggleZoom();

    /// The world, the driving and the sirens pause. The context's timers run on.
    void onPause();
    void onResume();
    /// Forgets how the last run ended.
    void onRestart();
    /// A popup is up.
    bool isInEmergency() const { return isPaused_ || isFailed_ || isFinished_; }

    const LevelContext& ctx() const { return *ctx_; }
    const TrackLevelLoader& level() const { return *level_; }
    LevelView& levelView() const { return *view_; }
    BuildToolbar& toolbar() const { return *toolbar_; }

private:
    void pause() override;
    void fail() override;
    void finish(int stars) override;
    void beforeRemove() override;

    void startWorld();
    void layOutLevel(const std::string& level);
    void addCar(const car::CarFolder& carFolder);
    void addToolbar();
    void showOverview();

    /// The child's pieces and the top props, then the level's members.
    TrackLevelLoader::Pieces allPieces() const;
    void putCarOnStart() const;
    /// Puts the car away. Nothing has a body until the next run.
    void stopWorld() const;
    void enterMode(Mode mode);
    void applyZoom() const;
    int& zoomRecord() const;
    void recordBuildPos() { buildPos_ = level_->startPosMark().localToContent(); }

    Owned<LevelContext> ctx_ = makeOwned<LevelContext>();
    std::shared_ptr<BuildSoundManager> sounds_ = std::make_shared<BuildSoundManager>();
    std::optional<TrackLevelLoader> level_;
    Handle<LevelView> view_;
    Handle<BuildGroup> buildGroup_;
    Handle<BuildToolbar> toolbar_;
    Handle<AlarmSwitch> alarm_;

    Mode mode_ = Mode::Intro;
    /// Each only in its mode. A run's end takes the controls away at once, and leaves the scripts running.
    Owned<BuildMode> buildMode_;
    Owned<RunMode> runMode_;
    Owned<CustomClassParser> parser_;

    bool isPaused_ = false;
    bool isFailed_ = false;
    bool isFinished_ = false;
    /// Timers run on during a pause and may end the level. Its popup then waits for the pause popup to close.
    Callback endAfterPause_;
    /// Where the start mark stood on screen when the child last worked in build mode.
    std::optional<Vec2> buildPos_;
};

}  // namespace tolvo::track
