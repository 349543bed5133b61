#pragma once

#include <string>
#include <vector>

#include "craft/craft_host.h"
#include "craft/craft_records.h"
#include "tests/ui/support/ui_test.h"

namespace tolvo::craft {

/// A test with a small figure of its own among the shipped resources: the kite "test/course_kite", cut from the
/// sheets "a" (sail, order 10, and tail, order 9), "b" (bow, turned by a right angle) and "c" (knot, whose
/// sheet picture is smaller than the sheet), with a fourth sheet "d" that carries no part. Its full-size pictures are
/// baked at 2 pixels a unit; the sail is an opaque square of 80 units in a picture of 100, the others are opaque all
/// over.
class CraftTest : public ui::UiTest {
protected:
    static constexpr const char* kFigure = "test/course_kite";

    CraftTest();

    /// The resource name of a file of the kite's, such as "images_hd/sail.png".
    static std::string figureFile(const std::string& name);
    /// A record for the kite's sheets, with every part that is cut, `onComplete` and `onCutOff` counted here.
    CutInfo cutInfo();

    /// Writes a file among the resources.
    void plant(const std::string& name, const std::string& bytes) const;
    void unplant(const std::string& name) const;

    /// The point of the piece's path on the screen.
    static Vec2 onScreen(const class CutObject& piece, int index);
    /// Drags the finger along the piece's path from its first point to `last`, a few moves per segment, after the
    /// moves that a new piece ignores; backward round the path for a `last` below 0.
    static void traceAlong(const CutObject& piece, int last);

    Owner host_owner_;
    TimerManager timerMgr{host_owner_};
    TransitionManager transMgr{host_owner_};
    ui::CutSoundManager cues;
    CraftHost host{timerMgr, transMgr, cues};

    Group& parent;
    int completions = 0;
    std::vector<std::string> cutOff;

private:
    std::string resources_;
};

}  // namespace tolvo::craft
