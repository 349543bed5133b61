#pragma once

#include <random>

#include "tools/baker/families/sounds/notation.h"

namespace tolvo::baker {

/// A run of chords, bar by bar, over which parts are written.
class Tune {
public:
    Tune(const Block& chords, double barSeconds);

    double length() const { return static_cast<double>(bars_.size()) * barSeconds_; }

    /// The notes of a `part`. What they are played on, and where, is left to the caller.
    std::vector<Note> readPart(const Block& part, std::minstd_rand& random) const;

private:
    struct Chord {
        int root = 0;                ///< Semitones above C.
        std::vector<int> intervals;  ///< Semitones above the root: itself, the third, the fifth and perhaps more.
    };

    static Chord readChord(const Line& line, std::string_view name);
    static std::vector<Pitch> pitchesOf(const Line& line, const std::string& step, const Chord& chord, Pitch lowest);

    std::vector<std::vector<Chord>> bars_;
    double barSeconds_;
};

}  // namespace tolvo::baker
