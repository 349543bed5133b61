#pragma once

#include "engine/display/group.h"

namespace tolvo::course_game {

/// A plain choice between "home" and "restart", over a dim layer that swallows touches. The caller removes it.
Group& createFinishPanel(Group& parent, const Callback& onHome, const Callback& onRestart);

}  // namespace tolvo::course_game
