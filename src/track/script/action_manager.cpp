/*
 * Turns one action of a script into a LevelAction attached to the run: the name picks a kind from
 * the families, and the kind's maker builds the action from the properties.
 */
#include "track/script/action_manager.h"

namespace tolvo::track::action_manager {
namespace {

constexpr Limit kDelayLimit{0, 10'000};

std::optional<ActionKind> findKind(std::string_view name) {
    for (const auto family :
         {jointActions, objectActions, carActions, outcomeActions, figureActions, soundActions, sceneryActions}) {
        for (const ActionKind& candidate : family()) {
            // The first match wins, in the order of the families above. It is returned by value
            // because the family's vector is a temporary.
            if (candidate.name == name) return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

LevelAction& create(ScriptRun& run, const ActionText& text, DisplayObject& target) {
    const std::optional<ActionKind> found = findKind(text.name);
    if (!found) throwError("action name {} not exists, target={}", text.name, uniqueNameOf(target));

    TypeParser properties(text.properties);
    LevelAction& action = found->make({run, target, properties});
    // Read after the constructor has run, so an action can use its delay and extension from init
    // or start at the earliest, not while it is built.
    action.delay = properties.number("delay", kDelayLimit, 0);
    action.extension = properties.extension();
    return action;
}

}  // namespace tolvo::track::action_manager
