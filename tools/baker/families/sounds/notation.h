#pragma once

#include <span>
#include <string_view>

#include "tools/baker/core/source.h"
#include "tools/baker/families/sounds/score.h"

namespace tolvo::baker {

/// Semitones, with middle C at 60.
using Pitch = int;

constexpr int kOctave = 12;

double frequencyOf(Pitch pitch);

/// Takes a name such as "C", "F#" or "Bb" off the front of `text`, and gives its semitones above C.
int takeNoteName(const Line& line, std::string_view& text);

/// "C4", "F#5".
Pitch readPitch(const Line& line, std::string_view text);

/// "C4+E4+G4".
std::vector<Pitch> readPitches(const Line& line, std::string_view text);

/// An option such as "1>0.5>0". A note stands for its frequency.
Curve readCurve(const Line& line, const std::string& key, double fallback);

/// An option that must be above 0.
double readPositive(const Line& line, const std::string& key, double fallback);

bool isLayer(const Line& line);
Layer readLayer(const Line& line);

/// A line with the lines that belong to it.
struct Block {
    const Line& head;
    std::span<const Line> body;
};

/// Cuts the lines into blocks, each begun by a line that `isHead` accepts.
std::vector<Block> blocksOf(std::span<const Line> lines, bool (*isHead)(const Line&));

}  // namespace tolvo::baker
