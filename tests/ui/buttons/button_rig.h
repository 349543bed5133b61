#pragma once

#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "tests/ui/support/ui_test.h"
#include "ui/buttons/ui.h"

namespace tolvo::ui {

/// Places far enough apart for the largest button, and one for none.
inline constexpr Vec2 kA{0, 800};
inline constexpr Vec2 kB{1000, 800};
inline constexpr Vec2 kC{2000, 800};
inline constexpr Vec2 kAway{1000, 2400};

/// Shipped pictures and a log of what the buttons made of them report.
struct ButtonRig : UiTest {
    using UiTest::UiTest;

    /// Notes "<name>:press", "<name>:release" and "<name>:out".
    ButtonHandler noting(const std::string& name) {
        return [this, name](const ButtonEvent& event) {
            constexpr const char* kPhases[] = {"press", "release", "out"};
            note(name + ":" + kPhases[static_cast<int>(event.phase)]);
        };
    }

    /// Completes the options with a picture, a place and a handler that notes.
    ButtonOptions named(const std::string& name, Vec2 at, ButtonOptions options = {}) {
        options.defaultImage = back;
        options.x = at.x;
        options.y = at.y;
        options.onEvent = noting(name);
        return options;
    }

    void note(const std::string& what) { log_ += (log_.empty() ? "" : " ") + what; }
    /// What was noted since the last call.
    std::string heard() { return std::exchange(log_, {}); }

    const std::string back = image("/scene/common/ui4-back.png");
    const std::string play = image("/scene/common/ui4-continue.png");
    const std::string again = image("/scene/common/ui4-replay.png");
    Group& view = stage().add<Group>();

private:
    std::string log_;
};

}  // namespace tolvo::ui
