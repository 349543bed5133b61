/*
 * Turns one line of text into an action or a query on the running engine, and answers with one
 * JSON object. `runCommand` wraps the line in `Arguments`, and `answer` chooses by its first word:
 * queries return their data, the other commands an empty object. Touches and waits go through the
 * driver, which runs the frames. An `Error` thrown on the way becomes the answer, so a mistaken
 * line does not end the session.
 */
#include "tools/simulator/commands.h"

#include <functional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event_loop.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/files/json.h"
#include "engine/render/graphics.h"
#include "engine/screens/scene_manager.h"
#include "engine/time/clock.h"
#include "tools/simulator/driver.h"

namespace tolvo::sim {
namespace {

constexpr double kLongestWaitMs = 24 * 3600 * 1000;

/// The words after a command's name.
class Arguments {
public:
    // Leading blanks are skipped, and an empty line leaves the command empty. The stream then
    // stands just after the first word, where `read` and `rest` go on.
    explicit Arguments(std::string_view line) : words_(std::string(line)) { words_ >> command_; }

    const std::string& command() const { return command_; }

    template <typename... Values>
    void read(Values&... values) {
        std::string extra;
        // The fold reads the values in order, and one more word must then fail to read. For one
        // number, "wait 50" passes, while "wait" and "wait 50 60" are both refused.
        require((words_ >> ... >> values) && !(words_ >> extra), "wrong arguments for \"{}\"", command_);
    }

    void readNone() { require(rest().empty(), "\"{}\" takes no arguments", command_); }

    std::string rest() {
        std::string text;
        // Blanks inside the text are kept, so a screenshot's path may contain spaces. With nothing
        // left, the result is empty.
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream words_;
    std::string command_;
};

Json toJson(const Bounds& bounds) {
    // Four plain numbers make a JSON array, in the order left to right here.
    return {bounds.xMin, bounds.yMin, bounds.xMax, bounds.yMax};
}

Json tree() {
    Json objects = Json::array();
    for (const Leaf& leaf : shownLeaves()) {
        objects.push_back({{"image", leaf.image},
                           {"name", leaf.name},
                           {"text", leaf.text},
                           {"alpha", leaf.alpha},
                           {"bounds", toJson(leaf.bounds)}});
    }
    return {
        {"screen", scenes().currentName()}, {"visible", toJson(device().info().visibleArea())}, {"objects", objects}};
}

Json stats() {
    // Draws before asking, so that the draw calls reported belong to the present state.
    graphics().drawFrame();
    Json alerts = Json::array();
    for (const Alert& alert : device().alerts()) alerts.push_back(alert.message);
    const EngineCounts counts = engine().counts();
    return {{"frame", gameClock().frame()},
            {"objects", counts.objects},
            {"bodies", counts.bodies},
            {"timers", counts.timers},
            {"transitions", counts.transitions},
            {"listeners", counts.listeners},
            {"textureBytes", graphics().textureBytes()},
            {"drawCalls", graphics().drawCalls()},
            {"errors", eventLoop().errorCount()},
            {"alerts", alerts},
            {"sounds", audio().playingFiles()}};
}

void waitCommand(Arguments& arguments) {
    double ms = 0;
    arguments.read(ms);
    require(ms >= 0 && ms <= kLongestWaitMs, "cannot wait {} ms", ms);
    waitMs(ms);
}

void touchCommand(Arguments& arguments, void (*act)(Vec2, PointerId)) {
    PointerId finger = 0;
    Vec2 at;
    // The line names the finger first and `act` takes it last: "down 1 100 200" puts finger 1 at
    // (100, 200).
    arguments.read(finger, at.x, at.y);
    act(at, finger);
}

void cancelCommand(Arguments& arguments) {
    PointerId finger = 0;
    arguments.read(finger);
    cancel(finger);
}

/// "frame down 1 100 200; move 1 110 200; up 1 120 200": the touches, in their order, all in one frame. They are
/// all read before any is made, so a list with a mistake in it makes none.
void frameCommand(Arguments& arguments) {
    std::istringstream list(arguments.rest());
    std::vector<std::function<void()>> touchList;
    for (std::string each; std::getline(list, each, ';');) {
        Arguments touch(each);
        const std::string& name = touch.command();
        PointerId finger = 0;
        Vec2 at;
        // Skips blank parts, such as the one after a trailing semicolon.
        if (name.empty()) continue;
        if (name == "cancel") {
            touch.read(finger);
            // Captured by value, because `finger` and `at` are gone when the list is played after
            // the loop.
            touchList.emplace_back([finger] { cancel(finger); });
        } else if (name == "down" || name == "move" || name == "up") {
            touch.read(finger, at.x, at.y);
            void (*act)(Vec2, PointerId) = name == "down" ? down : name == "move" ? moveTo : up;
            // `act` is a plain pointer, so the default finger of the driver's functions does not
            // apply and must be passed.
            touchList.emplace_back([act, at, finger] { act(at, finger); });
        } else {
            throwError("\"frame\" takes touches, not \"{}\"", name);
        }
    }
    require(!touchList.empty(), "\"frame\" needs touches");
    // The list can be captured by reference, since `inOneFrame` calls the function before it
    // returns.
    inOneFrame([&touchList] {
        for (const auto& touch : touchList) touch();
    });
}

void shotCommand(Arguments& arguments) {
    const Status saved = graphics().saveScreenshot(arguments.rest());
    require(static_cast<bool>(saved), "{}", saved.reason());
}

Json answer(Arguments& arguments) {
    const std::string& command = arguments.command();
    if (command == "tree" || command == "stats") {
        arguments.readNone();
        return command == "tree" ? tree() : stats();
    }
    if (command == "suspend" || command == "resume") {
        arguments.readNone();
        command == "suspend" ? engine().suspend() : engine().resume();
    } else if (command == "wait") {
        waitCommand(arguments);
    } else if (command == "down" || command == "move" || command == "up") {
        touchCommand(arguments, command == "down" ? down : command == "move" ? moveTo : up);
    } else if (command == "cancel") {
        cancelCommand(arguments);
    } else if (command == "frame") {
        frameCommand(arguments);
    } else if (command == "shot") {
        shotCommand(arguments);
    } else {
        throwError("unknown command \"{}\"", command);
    }
    // Reached once a command has taken effect; an empty object is the sign of success.
    return Json::object();
}

}  // namespace

std::string runCommand(std::string_view line) {
    try {
        Arguments arguments(line);
        return json::encode(answer(arguments));
    } catch (const Error& error) {
        // Only `Error` becomes an answer. Other exceptions pass on to the caller.
        return json::encode({{"error", error.what()}});
    }
}

}  // namespace tolvo::sim
