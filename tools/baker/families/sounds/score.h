#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvo::baker {

/// A value that moves through evenly spaced points.
struct Curve {
    std::vector<double> points;

    /// The value at `share` of the way; past 1, the last point.
    double at(double share) const;
    /// The same by equal ratios instead of equal steps, which is how the ear hears pitch.
    double ratioAt(double share) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct Filter {
    enum class Pass { Low, Band, High };

    Pass pass = Pass::Low;
    Curve hz;
    double sharpness = 0;
};

/// A slow wobble of pitch (`depth` in semitones) or of loudness (`depth` from 0 to 1).
struct Wobble {
    Curve hz;
    double depth = 0;
};

/// One oscillator with its filter and envelope. Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    Curve pitch;  ///< Times the note's frequency, or in Hz when `fixedPitch`.
    bool fixedPitch = false;
    Curve gain;
    double delay = 0;
    double attack = 0;
    double release = 0;
    std::optional<double> ring;   ///< How long it takes to die away by itself.
    std::optional<double> hold;   ///< When the release begins; by default after `ring`, or else with the note's end.
    std::optional<double> glide;  ///< How long the curves take; by default until the release.
    std::optional<Filter> filter;
    std::optional<Wobble> vibrato;
    std::optional<Wobble> tremolo;
};

using Instrument = std::vector<Layer>;

struct Note {
    std::shared_ptr<const Instrument> instrument;
    double hz = 0;
    double start = 0;
    double length = 0;
    double gain = 1;
    double pan = 0;  ///< From -1 (left) to 1 (right).
};

/// Everything that makes one sound file.
struct Score {
    std::string file;  ///< Under the audio folder; its extension is its format.
    double length = 0;
    bool loops = false;  ///< What rings past the end is then heard at the start.
    bool stereo = false;
    double loudness = 0;  ///< Of its loudest moment, in dB below full scale.
    double room = 0;      ///< How much reverberation, from 0 to 1.
    std::vector<Note> notes;
};

}  // namespace tolvo::baker
