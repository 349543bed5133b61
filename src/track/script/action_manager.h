#pragma once

#include "track/script/level_action.h"

namespace tolvo::track {

/// A name that scripts can use.
struct ActionKind {
    std::string_view name;
    LevelAction& (*make)(const ActionSetup& setup);
};

/// The kind made by `Action(setup, options...)`.
template <std::derived_from<LevelAction> Action, auto... options>
constexpr ActionKind kind(std::string_view name) {
    return {name, [](const ActionSetup& setup) -> LevelAction& { return setup.run.attach<Action>(setup, options...); }};
}

/// The families of kinds, one for each file of actions/.
std::vector<ActionKind> jointActions();
std::vector<ActionKind> objectActions();
std::vector<ActionKind> carActions();
std::vector<ActionKind> outcomeActions();
std::vector<ActionKind> figureActions();
std::vector<ActionKind> soundActions();
std::vector<ActionKind> sceneryActions();

namespace action_manager {

/// The action lasts as long as the run. Throws for an unknown name and for a bad property.
LevelAction& create(ScriptRun& run, const ActionText& text, DisplayObject& target);

}  // namespace action_manager
}  // namespace tolvo::track
