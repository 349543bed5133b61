/*
 * Follows a game from its creation through start, pause and resume to its exit. A recording game
 * writes its hooks and signals into one string, so that their order and the paused flag at each
 * moment can be compared as text. The application's own suspend and resume reach it through the
 * engine. Timers and tweens of the game's context have to keep to the same life cycle.
 */
#include "figures/game/game_manager.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::figures {
namespace {

/// Writes down its hooks and its context's signals.
class NotingGame : public BaseGame {
public:
    explicit NotingGame(GameHost host) : BaseGame(std::move(host)) {
        // The handlers are in place before the constructor ends, so that even game_create is
        // caught. They copy step, because the loop variable is gone by the time they run.
        for (const std::string step : {"create", "start", "suspend", "pause", "resume", "exit"}) {
            context().signals.registerHandler("game_" + step, [this, step](const SignalData&) { note(step); });
        }
    }

    std::string takeNotes() { return std::exchange(notes_, {}); }

private:
    void note(const std::string& what) { notes_ += what + (context().paused ? "(paused) " : " "); }
    void onCreate() override { note("onCreate"); }
    void onStart() override { note("onStart"); }
    void onPause() override { note("onPause"); }
    void onResume() override { note("onResume"); }
    void onExit() override { note("onExit"); }

    std::string notes_;
};

class GameTest : public ui::UiTest {
protected:
    GameTest() { games.registerGame<NotingGame>("car"); }

    GameHost host(const std::string& name) { return {.scene = scene, .parent = stage(), .info = {name}}; }

    GameManager games;
    ui::MyScene& scene = enter();
};

TEST_F(GameTest, HooksSignalsAndTheApplicationsEventsComeInOrder) {
    const Owned<BaseGame> made = games.createGame(host("car"));
    auto& game = dynamic_cast<NotingGame&>(*made);
    const auto leaveAndReturn = [] {
        engine().suspend();
        engine().resume();
    };
    leaveAndReturn();
    // A game that has not been started ignores that the application was left.
    EXPECT_EQ(game.takeNotes(), "onCreate create ");
    EXPECT_NE(ui::soundLoader().findSound("car_gemel"), nullptr);

    game.start();
    leaveAndReturn();
    // The pause signal goes out before the flag is set and onPause comes after it. On the way back
    // the signal still finds the game paused, while onResume no longer does.
    EXPECT_EQ(game.takeNotes(), "onStart start suspend pause onPause(paused) resume(paused) onResume ");

    // The first exit counts, and what follows it leaves no note. onExit still has a context to
    // read, which is given up afterwards, as are the game's sounds.
    game.exit();
    game.pause();
    game.exit();
    leaveAndReturn();
    EXPECT_EQ(game.takeNotes(), "exit onExit ");
    EXPECT_EQ(ui::soundLoader().findSound("car_gemel"), nullptr);
    EXPECT_THROW(game.context(), Error);
}

TEST_F(GameTest, TimersAndTweensPauseAndEndWithTheGame) {
    BaseGame game(host("HOME"));
    Group& cloud = stage().add<Group>();
    int ticks = 0;
    game.context().timerMgr.setInterval(100, [&] { ++ticks; });
    game.context().transMgr.add(cloud, {.time = 1000, .x = 1000});
    // Every step is followed by 200 ms, worth two ticks and 200 units of the tween. Time counts
    // after start and resume, giving 2 + 2 ticks and 200 + 200 units; exit leaves the cloud where
    // it is.
    for (const auto step : {&BaseGame::start, &BaseGame::pause, &BaseGame::resume, &BaseGame::exit}) {
        (game.*step)();
        sim::waitMs(200);
    }
    EXPECT_EQ(ticks, 4);
    EXPECT_NEAR(cloud.x(), 400, 1e-6);
}

TEST_F(GameTest, AGameNeedsAKnownName) {
    EXPECT_THROW(games.createGame(host("boat")), Error);
    // The constructor itself refuses an empty name, while boat is unknown just to the manager:
    // HOME was built above without being registered.
    EXPECT_THROW(BaseGame(host("")), Error);
}

}  // namespace
}  // namespace tolvo::figures
