/*
 * Renders one note of an instrument as samples. Each layer becomes a LayerVoice, which first makes
 * its whole tone with oscillator, vibrato and filter, then measures it, and finally adds it to the
 * shared note under its envelope and tremolo. Pitch and filter move once per control block, while
 * gain moves with every sample. Noise depends only on the seeds, which come from the note's
 * frequency.
 */
#include "tools/baker/families/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvo::baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSampleTime = 1.0 / kSampleRate;
// Below half the sample rate, which keeps the angle in the filter's tangent under a quarter turn,
// where the tangent would run off to infinity.
constexpr double kHighestHz = 16000;
// The part of its strength that a ringing layer has left after its `ring` time, which is 60 dB
// down.
constexpr double kRungOut = 0.001;
/// Curves are read once for this many samples.
constexpr std::size_t kControlBlock = 16;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Keeps its phase in turns, from 0 up to 1. The value is read before the phase moves, so the first
// sample is at phase 0.
class Oscillator {
public:
    Oscillator(Wave wave, unsigned seed) : wave_(wave), random_(seed) {}

    double next(double hz) {
        const double step = hz * kSampleTime;
        const double value = valueAt(step);
        phase_ += step;
        phase_ -= std::floor(phase_);
        return value;
    }

private:
    double valueAt(double step) {
        switch (wave_) {
            case Wave::Sine: return std::sin(kTurn * phase_);
            // The quarter turn makes it start at 0 and rise as the sine does: phase 0.25 gives 1
            // and phase 0.75 gives -1.
            case Wave::Triangle: return 1 - 4 * std::abs(std::fmod(phase_ + 0.25, 1.0) - 0.5);
            case Wave::Saw: return saw(phase_, step);
            // Two ramps half a turn apart differ by a constant: at phase 0.1 it is -0.8 - 0.2 =
            // -1, and at 0.6 it is 0.2 + 0.8 = 1. Both jumps get the rounding of saw.
            case Wave::Square: return saw(phase_, step) - saw(std::fmod(phase_ + 0.5, 1.0), step);
            case Wave::Noise: break;
        }
        return 2 * nextShare(random_) - 1;
    }

    /// A ramp whose jump is rounded over two samples, which keeps it from aliasing.
    static double saw(double phase, double step) {
        // phase / step is the distance from the jump in samples, so each correction acts within
        // one sample of it. At phase 0 the result is -1 + 1 = 0, the middle of the jump. The step
        // must be above 0.
        const double after = std::max(0.0, 1 - phase / step);
        const double before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave wave_;
    std::minstd_rand random_;
    double phase_ = 0;
};

/// A state-variable filter, which stays stable while it is swept.
class SweptFilter {
public:
    explicit SweptFilter(const Filter& filter) : filter_(filter), damping_(1 / filter.sharpness) {}

    // Must run before the first next, since the tuning and scale start at 0 and would let nothing
    // through.
    void sweepTo(double share) {
        tuning_ = std::tan(std::numbers::pi * std::min(filter_.hz.ratioAt(share), kHighestHz) * kSampleTime);
        scale_ = 1 / (1 + tuning_ * (tuning_ + damping_));
    }

    double next(double input) {
        // The scale solves the filter's feedback for this very sample, so band and low agree with
        // each other without a delay of one sample.
        const double band = scale_ * (bandState_ + tuning_ * (input - lowState_));
        const double low = lowState_ + tuning_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        if (filter_.pass == Filter::Pass::Low) return low;
        return filter_.pass == Filter::Pass::Band ? band : input - damping_ * band - low;
    }

private:
    const Filter& filter_;
    double damping_;
    double tuning_ = 0;
    double scale_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

/// One layer sounding one note.
class LayerVoice {
public:
    // The release begins at `for`, else after `ring`, else at the note's end; the curves take that
    // long unless `glide` is set. hold_ must stay declared before glide_, which reads it. A fixed
    // pitch has base 1, so its curve is already in Hz.
    LayerVoice(const Layer& layer, double noteHz, double noteLength)
        : layer_(layer),
          baseHz_(layer.fixedPitch ? 1 : noteHz),
          hold_(layer.hold.value_or(layer.ring.value_or(noteLength))),
          glide_(layer.glide.value_or(hold_)) {}

    void addTo(Signal& note, unsigned seed) const {
        if (layer_.wave == Wave::Sine && baseHz_ * layer_.pitch.points.front() > kHighestHz) return;
        const Signal tone = makeTone(seed);
        const double level = levelling(tone);
        const std::size_t offset = samplesIn(layer_.delay);
        note.resize(std::max(note.size(), offset + tone.size()));

        // The factor per sample that multiplies up to kRungOut over `ring` seconds; without `ring`
        // nothing decays.
        const double fall = layer_.ring ? std::pow(kRungOut, kSampleTime / *layer_.ring) : 1;
        Oscillator tremolo(Wave::Sine, seed);
        double ringing = 1;
        for (std::size_t i = 0; i < tone.size(); ++i, ringing *= fall) {
            const double time = static_cast<double>(i) * kSampleTime;
            double gain = level * ringing * edges(time) * layer_.gain.at(time / glide_);
            if (const auto& wobble = layer_.tremolo) {
                // Tremolo only lowers the gain: at depth 0.4 it swings between 1 and 0.6.
                gain *= 1 - wobble->depth * (1 - tremolo.next(wobble->hz.at(time / glide_))) / 2;
            }
            note[offset + i] += static_cast<float>(tone[i] * gain);
        }
    }

private:
    Signal makeTone(unsigned seed) const {
        Signal tone(samplesIn(hold_ + layer_.release));
        Oscillator oscillator(layer_.wave, seed);
        Oscillator vibrato(Wave::Sine, seed);
        std::optional<SweptFilter> filter;
        if (layer_.filter) filter.emplace(*layer_.filter);

        for (std::size_t block = 0; block < tone.size(); block += kControlBlock) {
            const double share = static_cast<double>(block) * kSampleTime / glide_;
            double hz = baseHz_ * layer_.pitch.ratioAt(share);
            if (const auto& wobble = layer_.vibrato) {
                // The wobble is read once per block, so its rate is multiplied by the block's size
                // to keep time. Depth is in semitones, hence the 12 to an octave.
                hz *= std::exp2(wobble->depth / 12 * vibrato.next(wobble->hz.at(share) * kControlBlock));
            }
            if (filter) filter->sweepTo(share);
            for (std::size_t i = block; i < std::min(block + kControlBlock, tone.size()); ++i) {
                const double value = oscillator.next(hz);
                tone[i] = static_cast<float>(filter ? filter->next(value) : value);
            }
        }
        return tone;
    }

    /// The factor that makes a tone as strong as a plain sine, so that a gain means the same on every layer.
    static double levelling(const Signal& tone) {
        double energy = 0;
        for (const float sample : tone) energy += sample * sample;
        // A sine of height 1 has an energy of half its sample count, which gives a factor of 1.
        // Measuring after the filter makes up for what it took away, and silence gives 0 instead
        // of a division by zero.
        return energy > 0 ? std::sqrt(static_cast<double>(tone.size()) / (2 * energy)) : 0;
    }

    // Rises in a straight line over the attack and falls to 0 over the release. With an attack of
    // 0.002, the gain at 0.001 seconds is 0.5.
    double edges(double time) const {
        return std::min(1.0, time / layer_.attack) * std::clamp(1 - (time - hold_) / layer_.release, 0.0, 1.0);
    }

    const Layer& layer_;
    double baseHz_;
    double hold_;
    double glide_;
};

}  // namespace

Signal synthesize(const Instrument& instrument, double hz, double length) {
    Signal note;
    // Seeding from the frequency makes a repeated note come out the same.
    std::minstd_rand seeds(static_cast<unsigned>(hz * 1000));
    for (const Layer& layer : instrument) {
        // Successive numbers of one generator would give every noise layer the same noise.
        LayerVoice(layer, hz, length).addTo(note, static_cast<unsigned>(seeds() / 3));
    }
    return note;
}

}  // namespace tolvo::baker
