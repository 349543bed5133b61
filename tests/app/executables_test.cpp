/*
 * Tests the built programs from outside, through the shell: `run` plants the input, starts a
 * program in a scratch folder and gives its exit status, and `linesOf` then reads back what it
 * wrote. Each run overwrites `output` and `log`, so a test must read them before it runs again.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "engine/core/error.h"
#include "engine/files/json.h"
#include "engine/texture/png.h"
#include "tests/engine/support/scratch_folder.h"
#include "tools/disk/disk.h"

namespace tolvo {
namespace {

/// Runs the built programs themselves.
class ExecutablesTest : public testing::Test {
protected:
    int run(const std::string& environment, const std::string& command, const std::string& input = {}) {
        folder.plant("input", input);
        // Changing folder first puts relative homes and pictures in the scratch folder. The
        // environment is left unquoted, so a `$PWD` in it expands to that folder.
        const int status = std::system(fmt::format("cd '{}' && env {} '{}'/bin/{} <input >output 2>log", folder.path(),
                                                   environment, Folders::standard().resources, command)
                                           .c_str());
        // A shell that did not exit normally gives -1, which satisfies neither the tests that want
        // 0 nor those that want a failure above 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> linesOf(const std::string& name) const {
        std::ifstream file(folder.path() + "/" + name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    ScratchFolder folder;
};

TEST_F(ExecutablesTest, TheSimulatorAnswersEachCommandAndRepeatsARunFromItsSeed) {
    // Twelve commands for twelve answers: seven that return nothing, then `tree` and `stats`, then
    // three that are wrong. The wrong ones are answered with errors and still leave the exit
    // status at 0.
    const std::string input =
        "wait 2500\ndown 1 5 1000\nmove 1 9 1000\ncancel 1\nsuspend\nresume\nshot a b.png\ntree\nstats\n"
        "fly\nwait soon\ndown 1 2\n";
    ASSERT_EQ(run("", "tolvo-sim --headless --seed 7 --size 683x512 --home first", input), 0);
    const std::vector<std::string> answers = linesOf("output");
    ASSERT_EQ(answers.size(), 12U);
    EXPECT_THAT(std::span(answers).first(7), testing::Each("{}"));
    EXPECT_THAT(std::span(answers).last(3), testing::Each(testing::StartsWith("{\"error\"")));
    EXPECT_EQ(Json::parse(answers[7])["screen"], "app.ui.scene_home");
    EXPECT_EQ(Json::parse(answers[7])["visible"], Json({-798, 0, 2846, 2732}));
    EXPECT_EQ(Json::parse(answers[8])["frame"], 153);
    const std::vector<std::string> picture = linesOf("a b.png");
    // The PNG signature has a line feed after its carriage return, so the first line read from the
    // file stops there.
    EXPECT_EQ(picture.at(0), "\x89PNG\r");

    // A second home keeps anything the first run stored from reaching this one, which leaves the
    // seed and the input as what the runs share.
    ASSERT_EQ(run("", "tolvo-sim --headless --seed 7 --size 683x512 --home second", input), 0);
    EXPECT_EQ(linesOf("output"), answers);
    EXPECT_TRUE(linesOf("a b.png") == picture);
}

TEST_F(ExecutablesTest, TheSimulatorsWindowShowsTheDesktopsScreenOrIsTheDevicesScreen) {
    const struct {
        const char* device;
        int width;
        int height;
        Json visible;
    } cases[] = {
        {"desktop", 800, 600, {-797.5, 0, 2845.5, 2732}},   {"desktop", 1600, 900, {-1404.5, 0, 3452.5, 2732}},
        {"desktop", 1800, 600, {-2011.5, 0, 4059.5, 2732}}, {"phone", 500, 1000, {0, -682, 2048, 3414}},
        {"tablet", 600, 800, {-0.5, 0, 2048.5, 2732}},
    };
    // The expected edges follow from an area of 2048 by 2732 units that is fitted to the window
    // and centred. At 500 by 1000 the width fits, the height becomes 4096, and the 1364 extra
    // units split into 682 above and below: -682 to 3414. At 1800 by 600 the same sum would give a
    // width of 8196, but 6071 is expected, so a very wide window does not show more and more.
    for (const auto& [device, width, height, visible] : cases) {
        const std::string options = fmt::format("--device {} --size {}x{}", device, width, height);
        ASSERT_EQ(run("", "tolvo-sim --headless --home home " + options, "tree\nshot a.png\n"), 0) << options;
        EXPECT_EQ(Json::parse(linesOf("output").at(0))["visible"], visible) << options;
        const std::optional<Bitmap> shot = decodePng(disk::read(folder.path() + "/a.png").value_or(""));
        ASSERT_TRUE(shot) << options;
        // The picture has the window's size in each case, even where the visible area is narrower
        // than the window.
        EXPECT_EQ(std::pair(shot->width, shot->height), std::pair(width, height)) << options;
    }
}

TEST_F(ExecutablesTest, TheSimulatorFailsOnAWrongOptionOrAnUnhandledError) {
    for (const char* arguments : {"--device watch", "--size 10", "--seed", "--param pageNo=1", "--screen nowhere"}) {
        EXPECT_GT(run("", fmt::format("tolvo-sim --headless --home home {}", arguments)), 0) << arguments;
    }

    // The screen is entered and its game is not found: the run goes on to the end of its input all the same.
    EXPECT_EQ(run("", "tolvo-sim --headless --home home --screen app.ui.scene_game --param courseName=none", "stats\n"),
              1);
    // The error shows in the count and in the exit status, while `stats` is still answered.
    const std::vector<std::string> answers = linesOf("output");
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(Json::parse(answers[0])["errors"], 1);
}

TEST_F(ExecutablesTest, WithoutOpenGLTheGameSaysSoInOneLine) {
    // With a display at hand, the message would wait in a box for someone to close it.
    EXPECT_EQ(
        run("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy XDG_DATA_HOME=$PWD XDG_CACHE_HOME=$PWD", "tolvo"), 1);
    // `log` holds standard error, and a single matcher in `ElementsAre` also fails on a second
    // line.
    EXPECT_THAT(linesOf("log"), testing::ElementsAre(testing::HasSubstr("OpenGL")));
}

}  // namespace
}  // namespace tolvo
