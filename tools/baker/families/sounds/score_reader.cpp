/*
 * Builds a Score from a sound's head line and the statements under it, and the table of
 * instruments that its notes point to. ScoreReader takes its settings from the head, then each
 * statement adds notes in the order written, and finish hands the score over. Order matters:
 * chords set the length and the tune, parts need that tune, and notes are checked against the
 * length known at that moment.
 */
#include "tools/baker/families/sounds/score_reader.h"

#include <algorithm>
#include <cmath>

#include "tools/baker/families/sounds/synth.h"
#include "tools/baker/families/sounds/tune.h"

namespace tolvo::baker {
namespace {

constexpr double kUsualLoudness = -20;
constexpr double kUsualNoteLength = 0.2;
// The lowest factor that chance may apply to a scattered note's gain; the highest is 1.
constexpr double kQuietestScattered = 0.35;

// Keeps references to the head and the instruments, so both must outlive it.
class ScoreReader {
public:
    ScoreReader(const Line& head, const Instruments& instruments) : head_(head), instruments_(instruments) {
        head.allowOptions({"length", "loudness", "room", "tempo", "beats"});
        score_ = {.file = head.word(1),
                  .length = head.number("length", 0),
                  .loudness = head.number("loudness", kUsualLoudness),
                  .room = head.number("room", 0)};
        // Word 0 is the keyword and word 1 the file; the words after them are flags, in either
        // order.
        for (const std::string& flag : std::span(head.words).subspan(2)) {
            head.require(flag == "loop" || flag == "stereo", "unknown word \"{}\"", flag);
            (flag == "loop" ? score_.loops : score_.stereo) = true;
        }
    }

    // Only chords and parts take bars. A keyword that matches nothing here ends in readLoneLayer,
    // where readLayer refuses it unless it is a wave.
    void read(const Block& statement) {
        const Line& line = statement.head;
        if (line.keyword() == "chords") return readChords(statement);
        if (line.keyword() == "part") return readPart(statement);
        if (!statement.body.empty()) statement.body.front().fail("bars belong under chords or a part");
        if (line.keyword() == "play") return readRun(line);
        if (line.keyword() == "scatter") return readScatter(line);
        readLoneLayer(line);
    }

    // Moves the score out, so it is the last call on a reader. The length must come to at least
    // one sample.
    Score finish() {
        head_.require(score_.length * kSampleRate >= 1, "a sound needs a length, or chords");
        return std::move(score_);
    }

private:
    void readChords(const Block& chords) {
        // The length of a bar in seconds: 4 beats at tempo 120 last 4 * 60 / 120 = 2. The fallback
        // of 0 makes tempo compulsory.
        tune_.emplace(chords, readPositive(head_, "beats", 4) * 60 / readPositive(head_, "tempo", 0));
        // Replaces a length given on the head.
        score_.length = tune_->length();
    }

    void readPart(const Block& part) {
        const Line& line = part.head;
        line.require(tune_.has_value(), "the chords come before the parts");
        line.allowOptions({"bars", "from", "gain", "pan"});
        for (Note note : tune_->readPart(part, random_)) {
            note.gain *= line.number("gain", 1);
            add(line, note);
        }
    }

    // Goes round the written steps `times` times, so three steps with times=2 make six. The gain
    // and spacing curves span the whole run, not each round. A fraction in `times` is dropped.
    void readRun(const Line& line) {
        line.allowOptions({"at", "every", "for", "gain", "times"});
        line.require(line.words.size() > 2, "expected play INSTRUMENT NOTE...");
        const auto steps = std::span(line.words).subspan(2);
        const std::size_t count = steps.size() * static_cast<std::size_t>(readPositive(line, "times", 1));
        const Curve every = readCurve(line, "every", 0);
        const Curve gain = readCurve(line, "gain", 1);
        const double length = readPositive(line, "for", kUsualNoteLength);

        double start = line.number("at", 0);
        for (std::size_t index = 0; index < count; ++index) {
            // A single step has no way to travel, and count - 1 would be a division by zero.
            const double share = count > 1 ? static_cast<double>(index) / static_cast<double>(count - 1) : 0;
            for (const Pitch pitch : readPitches(line, steps[index % steps.size()])) {
                add(line, {.hz = frequencyOf(pitch), .start = start, .length = length, .gain = gain.at(share)});
            }
            // The spacing adds up step by step: every=0.1>0.2 over three steps gives starts at 0,
            // 0.1 and 0.25. Without `every` all steps start together.
            start += every.at(share);
        }
    }

    // Words 2 and 3 are the notes at the ends of the range, and both `times` and `for` are
    // compulsory. Pitches are drawn by ratio, so low and high octaves are equally likely.
    void readScatter(const Line& line) {
        line.allowOptions({"at", "for", "gain", "times"});
        const Curve range{{frequencyOf(readPitch(line, line.word(2))), frequencyOf(readPitch(line, line.word(3)))}};
        const Curve gain = readCurve(line, "gain", 1);
        const double count = readPositive(line, "times", 0);
        for (int index = 0; index < count; ++index) {
            // Each note has a slot of its own, so chance leaves no long gaps.
            const double share = (index + nextShare(random_)) / count;
            // The members are evaluated in the order written, so the pitch is drawn before the
            // loudness. Swapping them would change the sound.
            add(line, {.hz = range.ratioAt(nextShare(random_)),
                       .start = line.number("at", 0) + share * readPositive(line, "for", 0),
                       .length = kUsualNoteLength,
                       .gain = gain.at(share) * std::lerp(kQuietestScattered, 1.0, nextShare(random_))});
        }
    }

    // Wraps the layer in an instrument of its own and bypasses add, so the note starts at 0 and
    // `at` acts as the layer's delay.
    void readLoneLayer(const Line& line) {
        const Layer layer = readLayer(line);
        line.require(layer.fixedPitch || layer.wave == Wave::Noise, "outside an instrument a wave needs its hz");
        // Its frequency is unused but for seeding the noise.
        score_.notes.push_back({.instrument = std::make_shared<const Instrument>(1, layer),
                                .hz = 1 + nextShare(random_),
                                .length = kUsualNoteLength});
    }

    /// Adds a note on the instrument that the line names.
    void add(const Line& line, Note note) {
        const auto instrument = instruments_.find(line.word(1));
        line.require(instrument != instruments_.end(), "there is no instrument \"{}\"", line.word(1));
        // Only the start must lie within the length; a note may ring on past the end.
        line.require(note.start >= 0 && note.start < score_.length, "a note begins outside the sound's length");
        note.instrument = instrument->second;
        note.pan = line.number("pan", 0);
        score_.notes.push_back(std::move(note));
    }

    const Line& head_;
    const Instruments& instruments_;
    Score score_;
    std::optional<Tune> tune_;
    // Begins from the default seed, so the same text gives the same sound each time. The
    // statements share it, so a new one shifts the draws of those after it.
    std::minstd_rand random_;
};

}  // namespace

// Notes share ownership of their instrument, so a score stays usable after this map is gone.
Instruments readInstruments(std::span<const Line> lines) {
    Instruments instruments;
    for (const auto& [head, body] : blocksOf(lines, [](const Line& line) { return line.keyword() == "instrument"; })) {
        auto instrument = std::make_shared<Instrument>();
        for (const Line& line : body) instrument->push_back(readLayer(line));
        head.require(instruments.emplace(head.word(1), instrument).second, "{} is defined twice", head.word(1));
    }
    return instruments;
}

Score readScore(const Block& sound, const Instruments& instruments) {
    ScoreReader reader(sound.head, instruments);
    // Every line that is not a row of bars begins a statement, so bars belong to the nearest
    // statement above them.
    for (const Block& statement : blocksOf(sound.body, [](const Line& line) { return line.keyword() != "|"; })) {
        reader.read(statement);
    }
    return reader.finish();
}

}  // namespace tolvo::baker
