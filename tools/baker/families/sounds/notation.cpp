/*
 * Turns the text of a line into the values that a sound is built from: pitches, curves, wobbles,
 * filters and whole layers. Small readers feed larger ones: a note name becomes a semitone number,
 * then a frequency, then a point on a curve, and readLayer gathers the curves and times. Bad input
 * is reported through the line it stands on. blocksOf groups lines under their heads before they
 * are read.
 */
#include "tools/baker/families/sounds/notation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvo::baker {
namespace {

constexpr double kUsualAttack = 0.002;
constexpr double kUsualRelease = 0.02;
constexpr double kUsualSharpness = 0.8;

/// In the order of their enums.
constexpr std::array<std::string_view, 5> kWaveNames{"sine", "triangle", "saw", "square", "noise"};
constexpr std::array kPassNames{"low", "band", "high"};

// Each point is a note or a plain number, told apart by a first letter from A to G, so "A4>220"
// gives the points 440 and 220.
Curve toCurve(const Line& line, std::string_view text) {
    Curve curve;
    for (const std::string& point : split(text, '>')) {
        const bool isNote = !point.empty() && point[0] >= 'A' && point[0] <= 'G';
        curve.points.push_back(isNote ? frequencyOf(readPitch(line, point)) : line.toNumber(point));
    }
    return curve;
}

// Pitch and filter curves are read by ratio, which divides one point by another, so every point
// must be above 0. Without the option the curve is the single point 1.
Curve readFrequencies(const Line& line, const std::string& key) {
    Curve curve = readCurve(line, key, 1);
    line.require(std::ranges::min(curve.points) > 0, "{} must be above 0", key);
    return curve;
}

// An absent option stays empty instead of taking a number, because LayerVoice picks the default
// from the layer's other times.
std::optional<double> readTime(const Line& line, const std::string& key) {
    return line.has(key) ? std::optional(readPositive(line, key, 0)) : std::nullopt;
}

// The rate may be a curve but the depth is one number: "4>7:0.3" speeds up from 4 to 7 at a steady
// depth of 0.3.
std::optional<Wobble> readWobble(const Line& line, const std::string& key) {
    if (!line.has(key)) return std::nullopt;
    const std::vector<std::string> halves = split(line.option(key), ':');
    line.require(halves.size() == 2, "expected {}=RATE:DEPTH", key);
    return Wobble{toCurve(line, halves[0]), line.toNumber(halves[1])};
}

std::optional<Filter> readFilter(const Line& line) {
    std::optional<Filter> filter;
    // The index doubles as the Filter::Pass value, and a second match fails because the filter is
    // already set.
    for (std::size_t pass = 0; pass < kPassNames.size(); ++pass) {
        if (!line.has(kPassNames[pass])) continue;
        line.require(!filter, "a layer has only one filter");
        filter = {static_cast<Filter::Pass>(pass), readFrequencies(line, kPassNames[pass]),
                  readPositive(line, "q", kUsualSharpness)};
    }
    return filter;
}

}  // namespace

// Each octave doubles the frequency, counted from A4 at 440 Hz: pitch 60 gives 440 * 2^(-9/12),
// about 261.6. The cast keeps -9/12 from becoming 0 in whole numbers.
double frequencyOf(Pitch pitch) {
    constexpr Pitch kA4 = 69;
    return 440 * std::exp2(static_cast<double>(pitch - kA4) / kOctave);
}

int takeNoteName(const Line& line, std::string_view& text) {
    // A letter's index is its number of semitones above C, and the dots hold the places of the
    // sharps: F is at 5, so "F#" gives 6. A dot in the text is refused beforehand, since find
    // would match it.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const std::size_t natural = text.empty() || text[0] == '.' ? kScale.npos : kScale.find(text[0]);
    line.require(natural != kScale.npos, "\"{}\" does not begin with a note", text);
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // This may leave the range 0 to 11: "Cb" gives -1 and "B#" gives 12, which still lands on the
    // right pitch once the octave is added.
    return static_cast<int>(natural) + accidental;
}

Pitch readPitch(const Line& line, std::string_view text) {
    std::string_view octave = text;
    const int name = takeNoteName(line, octave);
    line.require(octave.size() == 1 && octave[0] >= '0' && octave[0] <= '9', "\"{}\" is not a note such as F#4", text);
    // Octave 4 begins at (4 + 1) * 12 = 60, so "A4" is 9 + 60 = 69.
    return name + (octave[0] - '0' + 1) * kOctave;
}

std::vector<Pitch> readPitches(const Line& line, std::string_view text) {
    std::vector<Pitch> pitches;
    for (const std::string& name : split(text, '+')) pitches.push_back(readPitch(line, name));
    return pitches;
}

Curve readCurve(const Line& line, const std::string& key, double fallback) {
    return line.has(key) ? toCurve(line, line.option(key)) : Curve{{fallback}};
}

// The fallback is checked too, so a caller that passes 0 makes the option compulsory.
double readPositive(const Line& line, const std::string& key, double fallback) {
    const double value = line.number(key, fallback);
    line.require(value > 0, "{} must be above 0", key);
    return value;
}

bool isLayer(const Line& line) {
    return std::ranges::count(kWaveNames, line.keyword()) > 0;
}

// Attack and release must be above 0 because the envelope divides by them.
Layer readLayer(const Line& line) {
    line.require(isLayer(line) && line.words.size() == 1, "expected a wave and its options");
    line.allowOptions({"pitch", "hz", "gain", "at", "attack", "release", "ring", "for", "glide", "low", "band", "high",
                       "q", "vibrato", "tremolo"});
    line.require(line.number("at", 0) >= 0, "at cannot be below 0");
    // The wave's place in kWaveNames is its enum value. The isLayer check above ensures that the
    // search finds one.
    return {.wave = static_cast<Wave>(std::ranges::find(kWaveNames, line.keyword()) - kWaveNames.begin()),
            .pitch = readFrequencies(line, line.has("hz") ? "hz" : "pitch"),
            .fixedPitch = line.has("hz"),
            .gain = readCurve(line, "gain", 1),
            .delay = line.number("at", 0),
            .attack = readPositive(line, "attack", kUsualAttack),
            .release = readPositive(line, "release", kUsualRelease),
            .ring = readTime(line, "ring"),
            .hold = readTime(line, "for"),
            .glide = readTime(line, "glide"),
            .filter = readFilter(line),
            .vibrato = readWobble(line, "vibrato"),
            .tremolo = readWobble(line, "tremolo")};
}

// The blocks refer to the caller's lines and copy nothing, so those lines must outlive them. The
// first line must be a head, a head may have an empty body, and no lines give no blocks.
std::vector<Block> blocksOf(std::span<const Line> lines, bool (*isHead)(const Line&)) {
    std::vector<Block> blocks;
    for (auto head = lines.begin(); head != lines.end();) {
        head->require(isHead(*head), "\"{}\" is out of place", head->keyword());
        const auto next = std::find_if(head + 1, lines.end(), isHead);
        blocks.push_back({*head, {head + 1, next}});
        head = next;
    }
    return blocks;
}

}  // namespace tolvo::baker
