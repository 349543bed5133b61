/*
 * Works out which scripts a piece runs by merging a table of defaults, looked up by the piece's
 * exact name, into the scripts that the level gives it. An empty text means "no script", both in a
 * table row and in a level's own entry.
 */
#include "track/level/properties.h"

namespace tolvo::track {
namespace {

// A field that a row leaves out stays empty, and scriptsFor drops it in the end.
struct DefaultScripts {
    std::string_view piece;
    const char* onLoad = "";
    const char* onRoleCollied = "";
    const char* onRepeatableCollided = "";
};

constexpr const char* kUpAndDown = "move_up_down,speed=15,up=500,down=500";
constexpr const char* kToAndFro = "move_left_right,speed=15,left=500,right=500";

/// A piece without a row does nothing by itself.
constexpr DefaultScripts kDefaults[] = {
    {.piece = "props-2",
     .onLoad = "spine,name=spring,play=normal",
     .onRepeatableCollided = "bounce,force=-400;audio,name=build_jump;spine,name=spring,play=trigger,after=normal"},
    {.piece = "props-3",
     .onLoad = "spine,name=rocket,play=normal",
     .onRoleCollied = "speed_up,delta=100;prop,visible=false,sensor=true"},
    {.piece = "props-4", .onLoad = kUpAndDown},
    {.piece = "props-5", .onLoad = kToAndFro},
    {.piece = "props-6",
     .onLoad = "spine,name=star,play=normal,follow=true",
     .onRoleCollied = "star;spine,name=star;audio,name=build_star"},
    {.piece = "props-7",
     .onLoad = "spine,name=bomb,play=normal",
     .onRoleCollied = "bomb;audio,name=build_bomb;spine,name=bomb,play=trigger,loops=false"},
    {.piece = "props-9", .onRoleCollied = "stop"},
    {.piece = "kuai-10", .onRoleCollied = "physic_to_dynamic,delay=300"},
    {.piece = "prop-qiu-1", .onLoad = "pendulum,speed=50,left=50,right=50", .onRoleCollied = "dead"},
    {.piece = "prop-wooden-5", .onLoad = "revolving_stick"},
    {.piece = "prop-w1", .onLoad = "seesaw,balance=-1"},
    {.piece = "prop-ci-1", .onLoad = kUpAndDown, .onRoleCollied = "dead"},
    {.piece = "prop-ci-2", .onLoad = kToAndFro, .onRoleCollied = "dead"},
};

}  // namespace

level_doc::ActionScript scriptsFor(std::string_view pieceName, const level_doc::ActionScript& own) {
    level_doc::ActionScript scripts = own;
    for (const DefaultScripts& row : kDefaults) {
        if (row.piece != pieceName) continue;
        // An insert leaves a key that is already there alone, so the level's own script wins, even
        // an empty one.
        scripts.insert({{"onLoad", row.onLoad},
                        {"onRoleCollied", row.onRoleCollied},
                        {"onRepeatableCollided", row.onRepeatableCollided}});
    }
    // This has to come after the merge, as an empty entry must first keep the default out. For
    // "props-7" with an empty onRoleCollied, the bomb's script is not inserted, the entry is then
    // erased, and only onLoad is left.
    std::erase_if(scripts, [](const auto& script) { return script.second.empty(); });
    return scripts;
}

}  // namespace tolvo::track
