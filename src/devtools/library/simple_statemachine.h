#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "figures/state/base_statemachine.h"

namespace tolvo::devtools::simple_statemachine {

/// "onEnter_" or "onLeave_" and a state's name, to what runs then.
using Handlers = std::map<std::string, std::function<void(figures::BaseState& state)>>;

/// A started machine whose states are the events' targets, each with its handlers. Throws, as the machine's start
/// does, when an event leads from a state that no event leads to, or when `initial` is no event's target.
Owned<figures::BaseStateMachine> create(const std::string& initial, const std::vector<figures::StateRule>& events,
                                        Handlers handlers = {});

}  // namespace tolvo::devtools::simple_statemachine
