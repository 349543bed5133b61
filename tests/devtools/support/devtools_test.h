#pragma once

#include <array>
#include <string>

#include "level_doc/runtime.h"
#include "tests/menus/support/menus_test.h"

namespace tolvo::devtools {

/// A test with the developer screens registered beside the menus. The outline recorder and the cutting host are
/// empty screens that keep their `info`.
class DevtoolsTest : public menus::MenusTest {
protected:
    DevtoolsTest();

    /// Enters a developer screen as `--screen` does, and waits until it takes touches.
    static void open(const ui::SceneDescriptor& descriptor);
    /// What the game holds at the moment, of the kinds that a screen must let go of as it ends.
    static std::array<int, 4> holdings();

private:
    level_doc::Runtime levels_;
};

/// What the console received while it lived.
class ConsoleLines {
public:
    ConsoleLines();
    ~ConsoleLines();
    /// Everything so far; ends the capture.
    std::string text();

private:
    bool isCapturing_ = true;
};

}  // namespace tolvo::devtools
