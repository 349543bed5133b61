#pragma once

#include <functional>

#include "engine/core/owner.h"

// The developers' pickers of a level number. Each lies over everything and belongs to no screen. A release on a
// number removes it and then calls `onPick`, unless `owner` has ended; its close button only removes it.
namespace tolvo::ui {

using LevelPicked = std::function<void(int level)>;

namespace testLevel {

/// Tiles from 1 to 20.
void createTestLevelList(Lifetime owner, LevelPicked onPick);

}  // namespace testLevel

namespace test_level_select {

/// Dots from 1 to 49.
void createTestLevelList(Lifetime owner, LevelPicked onPick);

}  // namespace test_level_select
}  // namespace tolvo::ui
