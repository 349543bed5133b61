#pragma once

#include <iosfwd>
#include <vector>

#include "tools/baker/core/source.h"

// A stored way through a level, and the player that follows it on the real screen. docs/levels.md has the steps.
namespace tolvo::play {

using Solution = std::vector<baker::Line>;

/// From tests/fixtures/solutions/. Throws when the level has none.
Solution solutionOf(int levelNumber);
Solution parseSolution(std::string_view text);

struct Run {
    enum class End { Finished, Failed, Stuck };

    End end = End::Stuck;
    int stars = 0;
    /// The car's place in the level file's coordinates, for each frame from "go".
    std::vector<Vec2> path;

    bool isWon() const { return end == End::Finished; }
    double seconds() const;
};

/// "failed with 2 stars at 5400, height -300, after 4.2 s".
std::ostream& operator<<(std::ostream& out, const Run& run);

/// Builds, presses go, follows the steps and then drives to the right until the level ends, and lifts its finger.
/// The level must be ready: see `enterLevel`. With no steps it leaves every piece in the bar.
Run playSolution(const Solution& solution);

/// Draws a whole level, with its loose pieces in their places, as "screenshots/level-N.png" in the build folder. With
/// runs it adds their paths and a ruler, as "level-N-runs.png".
void saveOverview(int levelNumber, const std::vector<Run>& runs = {});

}  // namespace tolvo::play
