/*
 * Renders a score to samples, one track per speaker. The notes are synthesized and summed, the
 * echo of a room is added, a sound that does not loop is faded at its end, and finally one gain
 * brings the whole to the loudness asked for. In a loop, notes and echoes that run past the end
 * carry on at the start, so that it joins without a gap.
 */
#include "tools/baker/families/sounds/mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>

#include "engine/core/error.h"

namespace tolvo::baker {
namespace {

/// Leaves room for the mp3 encoder's overshoot and for a few sounds at once.
constexpr double kHighestPeak = 0.6;
constexpr std::size_t kLoudnessWindow = kSampleRate / 10;
constexpr std::size_t kClosingFade = kSampleRate / 50;
constexpr std::size_t kRoomTail = std::size_t{3} * kSampleRate;

/// Echoes that come back `length` samples later.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples_(length) {}

    // Must be read before push, which overwrites this very sample.
    float oldest() const { return samples_[next_]; }
    void push(float sample) {
        samples_[next_] = sample;
        if (++next_ == samples_.size()) next_ = 0;
    }

private:
    Signal samples_;
    std::size_t next_ = 0;
};

/// A small, soft-walled room: parallel echoes that lose their treble, blurred by two all-pass stages.
class Room {
public:
    /// `skew` makes each speaker's room a little different, which is heard as width.
    explicit Room(std::size_t skew) {
        // The lengths differ so that the echoes do not fall together.
        for (const std::size_t length : {1009, 1171, 1327, 1451, 1597, 1753})
            walls_.push_back({DelayLine(length + skew)});
        for (const std::size_t length : {211, 523}) blurs_.emplace_back(length + skew);
    }

    float next(float input) {
        float sum = 0;
        for (Wall& wall : walls_) {
            // Moves only part of the way to the new echo, which smooths it and takes off treble on
            // each round. kReflection is below 1, so the echoes die away.
            wall.dulled += (wall.line.oldest() - wall.dulled) * kBrightness;
            wall.line.push(input + wall.dulled * kReflection);
            sum += wall.dulled / static_cast<float>(walls_.size());
        }
        for (DelayLine& blur : blurs_) {
            // An all-pass stage spreads a sound in time but leaves the strength of its frequencies
            // as it was. That needs the same kBlur in both formulas.
            const float delayed = blur.oldest();
            const float fed = sum + delayed * kBlur;
            blur.push(fed);
            sum = delayed - fed * kBlur;
        }
        return sum;
    }

private:
    static constexpr float kBrightness = 0.55F;
    static constexpr float kReflection = 0.82F;
    static constexpr float kBlur = 0.6F;

    struct Wall {
        DelayLine line;
        float dulled = 0;
    };

    std::vector<Wall> walls_;
    std::vector<DelayLine> blurs_;
};

void addNote(Signal& track, const Signal& note, double start, double gain, bool wraps) {
    auto at = static_cast<std::size_t>(std::lround(start * kSampleRate));
    for (std::size_t done = 0; done < note.size() && (wraps || at < track.size());) {
        // In a loop of 1000 samples, a note of 300 that starts at 900 puts 100 samples at the end
        // and 200 at the start. Without wrapping the note is cut off at the end.
        at %= track.size();
        const std::size_t count = std::min(note.size() - done, track.size() - at);
        for (std::size_t i = 0; i < count; ++i) track[at + i] += note[done + i] * static_cast<float>(gain);
        at += count;
        done += count;
    }
}

Recording playNotes(const Score& score) {
    Recording recording(score.stereo ? 2 : 1,
                        Signal(static_cast<std::size_t>(std::lround(score.length * kSampleRate))));
    // A tune plays few different notes many times over.
    std::map<std::tuple<const Instrument*, double, double>, Signal> played;
    for (const Note& note : score.notes) {
        // Gain and pan are not part of the key, since they are applied later, when the note is
        // added.
        const auto [known, isNew] = played.try_emplace({note.instrument.get(), note.hz, note.length});
        if (isNew) known->second = synthesize(*note.instrument, note.hz, note.length);

        // Panning by sine and cosine keeps the power even: pan -1 is all left, 0 gives each side
        // about 0.71, and 1 is all right. A mono track gets the 0.71 share too.
        const double angle = (score.stereo ? note.pan + 1 : 1) * std::numbers::pi / 4;
        const std::array shares{std::cos(angle), std::sin(angle)};
        for (std::size_t side = 0; side < recording.size(); ++side) {
            addNote(recording[side], known->second, note.start, note.gain * shares[side], score.loops);
        }
    }
    return recording;
}

void addRoom(Signal& track, std::size_t skew, const Score& score) {
    Room room(skew);
    if (score.loops) {
        // The start of a loop is heard in a room that still rings with its end.
        const std::size_t first = track.size() - kRoomTail % track.size();
        // Feeds the room the last three seconds and drops its output. A shorter loop goes round
        // several times: with 1000 samples and a tail of 2300 it starts at 700 and still stops at
        // the loop's end. This must come before the echo is added, so that the room hears the
        // plain track.
        for (std::size_t i = 0; i < kRoomTail; ++i) room.next(track[(first + i) % track.size()]);
    }
    for (float& sample : track) sample += room.next(sample) * static_cast<float>(score.room);
}

void closeSoftly(Signal& track) {
    const std::size_t count = std::min(kClosingFade, track.size());
    // Counts back from the end: the last sample becomes 0 and earlier ones keep more and more.
    for (std::size_t i = 0; i < count; ++i)
        track[track.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

/// The mean square of the loudest tenth of a second. Deep bass counts for less, as it does to the ear.
double loudestPower(const Signal& track) {
    constexpr double kBassShare = 2 * std::numbers::pi * 120 / kSampleRate;
    std::vector<double> window(kLoudnessWindow);
    double bass = 0;
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < track.size(); ++i) {
        // Follows the part below about 120 Hz, which is then subtracted.
        bass += (track[i] - bass) * kBassShare;
        const double power = (track[i] - bass) * (track[i] - bass);
        // Keeps a running sum: the new power goes in and the one from a window ago comes out. The
        // window starts with zeros, so a sound shorter than a tenth of a second counts as quieter.
        energy += power - std::exchange(window[i % kLoudnessWindow], power);
        loudest = std::max(loudest, energy);
    }
    return loudest / kLoudnessWindow;
}

void setLoudness(Recording& recording, const Score& score) {
    double power = 0;
    float peak = 0;
    for (const Signal& track : recording) {
        power = std::max(power, loudestPower(track));
        for (const float sample : track) peak = std::max(peak, std::abs(sample));
    }
    // Silence would lead to a division by zero below.
    require(peak > 0, "{} is silent", score.file);
    // Loudness is in decibels: -20 asks for a level of 0.1, so a power of 0.04, which is a level
    // of 0.2, gives a gain of 0.5. With a peak of 0.9 the cap is 0.67 and the 0.5 stands. The
    // tracks share one gain, which keeps the balance between the speakers.
    const double gain = std::min(std::pow(10, score.loudness / 20) / std::sqrt(power), kHighestPeak / peak);
    for (Signal& track : recording) {
        for (float& sample : track) sample *= static_cast<float>(gain);
    }
}

}  // namespace

Recording mixDown(const Score& score) {
    constexpr std::size_t kRoomSkew = 38;
    Recording recording = playNotes(score);
    for (std::size_t side = 0; side < recording.size(); ++side) {
        // The room comes before the fade, or its echoes would break off at the end. Loudness is
        // set last because it measures the finished tracks.
        if (score.room > 0) addRoom(recording[side], side * kRoomSkew, score);
        if (!score.loops) closeSoftly(recording[side]);
    }
    setLoudness(recording, score);
    return recording;
}

}  // namespace tolvo::baker
