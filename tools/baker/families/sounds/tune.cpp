/*
 * Turns written bars into timed notes over a run of chords. The constructor stores the chords of
 * each bar, then readPart lays a part's bars over the chosen bars of the tune and resolves each
 * step against the chord sounding there. Both use readBars, which leaves no bar empty, so the
 * divisions by a bar's step count and the chord lookups hold. The caller's generator supplies the
 * unevenness.
 */
#include "tools/baker/families/sounds/tune.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/baker/families/sounds/synth.h"

namespace tolvo::baker {
namespace {

/// A player leans on the first note of a bar, strikes no two notes quite alike, and strums a chord.
constexpr double kUnaccented = 0.86;
// Chance takes away up to this share of a note's gain and never adds any.
constexpr double kUnevenness = 0.14;
constexpr double kStrumSeconds = 0.009;
/// The share of its steps for which a note is held.
constexpr double kLegato = 0.92;

/// Steps of equal length.
struct Bar {
    // Kept so that errors in a step name its own line; it points into the block, whose lines must
    // outlive the bar.
    const Line* line;
    std::vector<std::string> steps;
};

std::vector<Bar> readBars(const Block& block) {
    std::vector<Bar> bars;
    for (const Line& line : block.body) {
        line.allowOptions({});
        line.require(line.words.size() > 2 && line.words.back() == "|", "bars stand between bar lines");
        Bar bar{&line};
        // The first word is the opening bar line. "| 1 3 | 5 - |" gives two bars of two steps
        // each.
        for (const std::string& word : std::span(line.words).subspan(1)) {
            if (word != "|") {
                bar.steps.push_back(word);
                continue;
            }
            line.require(!bar.steps.empty(), "a bar is empty; a rest is \".\"");
            // Stores the finished bar and begins the next on the same line. As the last word must
            // be a bar line, no steps are left over.
            bars.push_back(std::exchange(bar, {&line}));
        }
    }
    block.head.require(!bars.empty(), "expected some bars");
    return bars;
}

/// The bars, counted from 0, that an option such as `bars=1-8,17-24` names.
std::vector<std::size_t> readBarNumbers(const Line& line, std::size_t barCount) {
    std::vector<std::size_t> numbers;
    for (const std::string& range : split(line.option("bars", fmt::format("1-{}", barCount)), ',')) {
        const std::vector<std::string> ends = split(range, '-');
        const double first = line.toNumber(ends.front());
        // A single number has one end that serves as both, so "5" means bar 5 alone.
        const double last = line.toNumber(ends.back());
        line.require(first >= 1 && first <= last && last <= static_cast<double>(barCount), "the tune has no bars {}",
                     range);
        // Both ends are included. Bars keep the order written, and a bar named twice is played
        // twice.
        for (auto bar = static_cast<std::size_t>(first); bar <= static_cast<std::size_t>(last); ++bar) {
            numbers.push_back(bar - 1);
        }
    }
    return numbers;
}

/// The first pitch from `lowest` up that has the name of `pitch`.
Pitch nextFrom(Pitch lowest, Pitch pitch) {
    // The remainder of a negative number is negative in C++, hence the second round: from 60,
    // pitch 7 gives -53 % 12 = -5, then 7, and so 67.
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

Tune::Tune(const Block& chords, double barSeconds) : barSeconds_(barSeconds) {
    for (const Bar& bar : readBars(chords)) {
        std::vector<Chord>& inBar = bars_.emplace_back();
        for (const std::string& name : bar.steps) inBar.push_back(readChord(*bar.line, name));
    }
}

Tune::Chord Tune::readChord(const Line& line, std::string_view name) {
    const std::map<std::string_view, std::vector<int>> kinds{{"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}};
    std::string_view kind = name;
    // Takes the root off the front and leaves the kind: "F#m" becomes root 6 and "m".
    const int root = takeNoteName(line, kind);
    line.require(kinds.contains(kind), "\"{}\" is not a chord such as C, Am or G7", name);
    return {root, kinds.at(kind)};
}

// A step is "x" for the lowest pitch whatever the chord, "c" for the whole chord, a degree of the
// chord, or notes by name, which ignore the chord.
std::vector<Pitch> Tune::pitchesOf(const Line& line, const std::string& step, const Chord& chord, Pitch lowest) {
    if (step == "x") return {lowest};
    if (step == "c") {
        std::vector<Pitch> pitches;
        for (const int interval : chord.intervals) pitches.push_back(nextFrom(lowest, chord.root + interval));
        // Moving each note up from `lowest` can change their order: C major from E4 gives 72, 64,
        // 67. Sorting makes the strum run upwards.
        std::ranges::sort(pitches);
        return pitches;
    }
    const int third = chord.intervals[1];
    const std::map<std::string, int> degrees{
        {"1", 0}, {"3", third}, {"5", chord.intervals[2]}, {"8", kOctave}, {"10", kOctave + third}};
    // Degrees count up from the root found, not from `lowest`: over Am from C4 the root is 69 and
    // "3" is 72.
    if (degrees.contains(step)) return {nextFrom(lowest, chord.root) + degrees.at(step)};
    return readPitches(line, step);
}

std::vector<Note> Tune::readPart(const Block& part, std::minstd_rand& random) const {
    const std::vector<Bar> written = readBars(part);
    const std::vector<std::size_t> numbers = readBarNumbers(part.head, bars_.size());
    part.head.require(written.size() <= numbers.size(), "{} bars do not fit in {}", written.size(), numbers.size());
    const Pitch lowest = readPitch(part.head, part.head.option("from", "C4"));

    std::vector<Note> notes;
    // Where the notes of the latest step begin. It outlives the bar, so a "-" at the start of a
    // bar holds notes from the bar before.
    std::size_t firstHeld = 0;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // When the part has fewer bars than it covers, they repeat from the first.
        const auto& [line, steps] = written[index % written.size()];
        const std::vector<Chord>& chords = bars_[numbers[index]];
        const double stepSeconds = barSeconds_ / static_cast<double>(steps.size());
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == "-") {
                for (Note& note : std::span(notes).subspan(firstHeld)) note.length += stepSeconds * kLegato;
                continue;
            }
            // Set before the rest is skipped, so that a "-" after a rest finds no notes to
            // lengthen.
            firstHeld = notes.size();
            if (steps[step] == ".") continue;

            // Time follows the bar's place in the tune: with bars of 2 seconds and 4 steps, step 1
            // of bar 2 starts at (2 * 4 + 1) * 0.5 = 4.5.
            double start = static_cast<double>(numbers[index] * steps.size() + step) * stepSeconds;
            // Drawn once per step, so the notes of a chord are equally loud.
            const double gain = (step == 0 ? 1 : kUnaccented) * (1 - kUnevenness * nextShare(random));
            // Chords share the bar evenly: with two chords and eight steps, steps 0 to 3 take the
            // first and 4 to 7 the second.
            const Chord& chord = chords[step * chords.size() / steps.size()];
            for (const Pitch pitch : pitchesOf(*line, steps[step], chord, lowest)) {
                notes.push_back(
                    {.hz = frequencyOf(pitch), .start = start, .length = stepSeconds * kLegato, .gain = gain});
                start += kStrumSeconds;
            }
        }
    }
    return notes;
}

}  // namespace tolvo::baker
