/*
 * Tests the mixer by ear: tones of known pitch and loudness are written as WAV files, played
 * through Audio, and what comes out is measured. Time passes only when a test calls update, mostly
 * through Mixer::run in steps of a sixtieth of a second, so results don't hang on the machine's
 * speed. MixedSamples measures the loopback output for whole and streamed sounds. Channels checks
 * channel numbers, endings and callbacks, with and without audible output.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <gmock/gmock.h>

#include "engine/core/event_loop.h"
#include "engine/files/files.h"
#include "tests/engine/support/scratch_folder.h"
#include "tests/engine/support/sound_measures.h"

namespace tolvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr double kStepMs = 1000.0 / 60;
/// Not the mixer's rate, so that everything is resampled.
constexpr int kFileRate = 22050;
constexpr double kAmplitude = 0.5;
// A peak below this counts as silence, which leaves room for rounding in the mixer.
constexpr double kSilence = 1e-4;

struct Tone {
    double hz;
    int ms;
};

// Writes the lowest bytes of the value, least significant first, as WAV wants: 22050 is 0x5622 and
// becomes 0x22, 0x56. A negative sample wraps to unsigned, and its low two bytes are its 16-bit
// two's complement form.
void append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// Builds a 16-bit mono PCM file with the tones one after another. Each tone starts at phase zero,
// so one with a whole number of cycles ends where it began and can loop without a jump: 400 Hz for
// 100 ms is 40 cycles in 2205 samples.
std::string wavOf(std::initializer_list<Tone> tones) {
    std::string data;
    for (const Tone& tone : tones) {
        for (int i = 0; i < tone.ms * kFileRate / 1000; ++i) {
            append(data, std::lround(kAmplitude * INT16_MAX * std::sin(2 * std::numbers::pi * tone.hz * i / kFileRate)),
                   2);
        }
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data header make 36.
    append(wav, 36 + data.size(), 4);
    wav += "WAVEfmt ";
    for (const auto& [value, size] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {kFileRate, 4}, {2 * kFileRate, 4}, {2, 2}, {16, 2}}) {
        append(wav, value, size);
    }
    wav += "data";
    append(wav, data.size(), 4);
    return wav + data;
}

// Counts the upward crossings of zero and divides by the time the samples last. Over 200 ms one
// crossing more or less shifts the result by 5 Hz, hence the wider tolerances on short runs. No
// samples give NaN, which fails a comparison.
double hzOf(const std::vector<float>& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises * static_cast<double>(Audio::kLoopbackRate) / static_cast<double>(samples.size());
}

// Member order matters: files needs the folder, and audio is constructed from files, so both must
// be declared before it.
struct Mixer {
    explicit Mixer(AudioOutput output) : audio(files, output) {}

    FilePath plant(const std::string& name, const std::string& bytes) const {
        folder.plant("documents/" + name, bytes);
        return {name, BaseDir::Documents};
    }

    SoundPtr sound(std::initializer_list<Tone> tones) const { return audio.loadSound(plant("tone.wav", wavOf(tones))); }

    /// Lets time pass and gives what was heard.
    std::vector<float> run(double ms) {
        // Rounds to whole steps: 100 ms are 6 updates, and kStepMs itself is exactly one.
        for (long step = std::lround(ms / kStepMs); step > 0; --step) audio.update(kStepMs);
        return firstSpeaker(audio.takeSamples());
    }

    // The callback keeps a pointer to this object and runs as an event of its owner.
    SoundCallback noteEnding() {
        return {owner,
                [this](const SoundCompletion& end) { endings.push_back(end.completed ? "completed" : "stopped"); }};
    }

    ScratchFolder folder;
    EventLoop loop;
    Files files{folder.home()};
    Audio audio;
    Owner owner;
    std::vector<std::string> endings;
};

struct MixedSamples : testing::TestWithParam<Sound::Kind>, Mixer {
    MixedSamples() : Mixer(AudioOutput::Loopback) {}

    int play(std::initializer_list<Tone> tones, PlayOptions options = {}) {
        const FilePath path = plant("tone.wav", wavOf(tones));
        return audio.play(GetParam() == Sound::Kind::Stream ? audio.loadStream(path) : audio.loadSound(path), options);
    }
};

INSTANTIATE_TEST_SUITE_P(WholeAndStreamed, MixedSamples, testing::Values(Sound::Kind::Whole, Sound::Kind::Stream));

TEST_P(MixedSamples, PitchRaisesTheToneAndEndsItSooner) {
    const int channel = play({{400, 1000}});
    // The 1000 ms are used up as 400 at normal pitch, 250 x 2 = 500 at double pitch, and the last
    // 50 x 2 = 100.
    EXPECT_NEAR(hzOf(run(400)), 400, 5);
    audio.setPitch(channel, 2);
    EXPECT_NEAR(hzOf(run(250)), 800, 8);
    EXPECT_TRUE(audio.isActive(channel));
    run(50);
    EXPECT_FALSE(audio.isActive(channel));
}

TEST_P(MixedSamples, FadesAreHeard) {
    const int channel = play({{400, 100}}, {.loops = kLoopForever, .fadeInMs = 1000});
    // After 50 of 1000 ms the gain is at most 0.05, so the peak is at most 0.025.
    EXPECT_LT(peakOf(run(50)), 0.03);
    run(400);
    // Covers 450 to 550 ms, where the gain averages one half.
    const double halfWay = rmsOf(run(100));
    run(500);
    const double full = rmsOf(run(100));
    // The effective value of a sine is its amplitude divided by the square root of two, here about
    // 0.354.
    EXPECT_NEAR(full, kAmplitude / std::numbers::sqrt2, 0.01);
    EXPECT_NEAR(halfWay / full, 0.5, 0.04);

    audio.fade(channel, 200, 0.3);
    run(250);
    EXPECT_NEAR(rmsOf(run(100)) / full, 0.3, 0.01);
    audio.fade(channel, 100, 0);
    run(150);
    EXPECT_LT(peakOf(run(100)), kSilence);
    // A fade to zero leaves the channel playing unheard, unlike fadeOut, which stops it.
    EXPECT_TRUE(audio.isPlaying(channel));
}

TEST_P(MixedSamples, SeekRewindAndPauseKeepThePlace) {
    const int channel = play({{300, 1000}, {600, 1000}, {900, 1000}});
    // 1800 ms leaves 200 ms of the 600 Hz tone before the 900 Hz one begins.
    audio.seek(channel, 1800);
    EXPECT_NEAR(hzOf(run(200)), 600, 10);
    EXPECT_NEAR(hzOf(run(200)), 900, 10);
    audio.rewind(channel);
    EXPECT_NEAR(hzOf(run(800)), 300, 10);

    audio.pause(channel);
    // The pause is longer than the 2200 ms left, so a place that moved on would have run off the
    // end.
    EXPECT_LT(peakOf(run(3000)), kSilence);
    audio.resume(channel);
    EXPECT_NEAR(hzOf(run(200)), 300, 10);

    audio.pause(channel);
    // A seek while paused must move the place without making a sound; from 2500 the last 500 ms
    // remain.
    audio.seek(channel, 2500);
    EXPECT_LT(peakOf(run(100)), kSilence);
    audio.resume(channel);
    EXPECT_NEAR(hzOf(run(500)), 900, 10);
    EXPECT_FALSE(audio.isActive(channel));
}

TEST_P(MixedSamples, LoopsJoinWithoutAClickPastTheFirstQueueful) {
    // loops counts the repeats after the first play, so this lasts 16 x 500 = 8000 ms. A play is
    // 50 whole cycles, so a sharp bend can come only from a bad join.
    play({{100, 500}}, {.loops = 15});
    run(100);
    const std::vector<float> heard = run(7800);
    EXPECT_NEAR(hzOf(heard), 100, 1);
    EXPECT_LT(sharpestBend(heard), 0.001);
    run(100);
    EXPECT_LT(peakOf(run(100)), kSilence);
}

TEST_P(MixedSamples, PlaysOnAfterAStallThatEmptiedTheQueue) {
    play({{400, 100}}, {.loops = kLoopForever});
    // One update far longer than the sound stands for a stall. The samples taken next are thrown
    // away to keep it out of the measurement.
    audio.update(7000);
    audio.takeSamples();
    EXPECT_NEAR(hzOf(run(500)), 400, 5);
}

struct Channels : testing::TestWithParam<AudioOutput>, Mixer {
    Channels() : Mixer(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(SilentAndHeard, Channels, testing::Values(AudioOutput::Silent, AudioOutput::Loopback));

TEST_P(Channels, AreReservedHandedOutAndRefused) {
    const SoundPtr tone = sound({{400, 100}});
    audio.reserveChannels(2);
    EXPECT_EQ(audio.play(tone, {.channel = 2}), 2);
    // Channel 2 is busy and the other two numbers are out of range; 0 means that nothing plays.
    for (const int refused : {2, -1, Audio::kChannelCount + 1}) EXPECT_EQ(audio.play(tone, {.channel = refused}), 0);
    for (int channel = 3; channel <= Audio::kChannelCount; ++channel) EXPECT_EQ(audio.play(tone), channel);
    // Channel 1 is still free, but a reserved channel is given only to those who name it.
    EXPECT_EQ(audio.play(tone, {.onComplete = noteEnding()}), 0);
    audio.stop(0);
    audio.stop(5);
    // Channel 5 is the one just freed: stop(0) leaves the others alone, and channel 1 stays
    // reserved.
    EXPECT_EQ(audio.findFreeChannel(9), 5);
    run(100);
    // The refused sound had a callback, which must never run.
    EXPECT_THAT(endings, IsEmpty());
    EXPECT_THAT(audio.playingFiles(), IsEmpty());
}

TEST_P(Channels, EndOnTheClock) {
    const SoundPtr tone = sound({{400, 200}});
    // Three plays of 200 ms end by themselves at 600 ms and count as completed; the next sound is
    // cut at 300 ms and counts as stopped.
    audio.play(tone, {.loops = 2, .onComplete = noteEnding()});
    audio.play(tone, {.loops = kLoopForever, .durationMs = 300, .onComplete = noteEnding()});
    run(300 - kStepMs);
    EXPECT_THAT(endings, IsEmpty());
    audio.setSuspended(true);
    // Suspended time doesn't count: 17 steps before it and 18 after make 583 ms, one step short of
    // 600.
    run(1000);
    audio.setSuspended(false);
    run(300);
    EXPECT_THAT(endings, ElementsAre("stopped"));
    EXPECT_THAT(audio.playingFiles(), ElementsAre("tone.wav"));
    run(kStepMs);
    EXPECT_THAT(endings, ElementsAre("stopped", "completed"));
}

TEST_P(Channels, AFadeOutStopsAndGivesTheVolumeBack) {
    audio.setVolume(1, 0.8);
    audio.play(sound({{400, 100}}), {.loops = kLoopForever, .onComplete = noteEnding()});
    audio.fadeOut(1, 1000);
    run(500);
    EXPECT_NEAR(audio.volume(1), 0.4, 1e-6);
    run(500);
    EXPECT_THAT(endings, ElementsAre("stopped"));
    // The fade passes through the channel's volume, so the 0.8 must be put back for the next
    // sound.
    EXPECT_EQ(audio.volume(1), 0.8);
}

TEST_P(Channels, CallbacksComeLaterEachAsAnEventOfItsOwner) {
    const SoundPtr tone = sound({{400, 1000}});
    std::optional<Owner> leaver(std::in_place);
    // The first callback destroys the second one's owner, starts and stops another sound, and then
    // throws. The second must be dropped, the third must still run, and the ending made inside the
    // callback waits for the next step.
    audio.play(tone, {.onComplete = {owner, [&](auto&) {
                                         leaver.reset();
                                         audio.stop(audio.play(tone, {.onComplete = noteEnding()}));
                                         throwError("a mistake in a callback");
                                     }}});
    audio.play(tone, {.onComplete = {*leaver, [](auto&) { ADD_FAILURE() << "its owner is gone"; }}});
    audio.play(tone, {.onComplete = noteEnding()});
    for (const int channel : {1, 2, 3}) audio.stop(channel);
    EXPECT_THAT(endings, IsEmpty());
    run(kStepMs);
    EXPECT_EQ(endings.size(), 1U);
    run(kStepMs);
    EXPECT_EQ(endings.size(), 2U);
    EXPECT_EQ(loop.errorCount(), 1);
}

TEST(AudioFiles, AMissingOrDamagedOneIsAnErrorThatNamesIt) {
    // The planted files hold plain text, a header without samples, and a header of 44 bytes cut to
    // 20.
    Mixer mixer(AudioOutput::Silent);
    for (const FilePath& path :
         {FilePath{"missing.mp3"}, FilePath{"../outside.mp3"}, mixer.plant("junk.mp3", "no sound"),
          mixer.plant("empty.wav", wavOf({})), mixer.plant("cut.wav", wavOf({}).substr(0, 20))}) {
        EXPECT_THAT([&] { mixer.audio.loadSound(path); }, ThrowsMessage<Error>(HasSubstr(path.name)));
    }
}

// OpenAL reads its choice of drivers once, so this needs a process of its own.
TEST(AudioDeviceDeathTest, WithoutASoundCardTheGameRunsOnInSilence) {
    // The threadsafe style starts the test program afresh for the child instead of just forking,
    // so OpenAL has not read its settings there yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto completesASound = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        Mixer mixer(AudioOutput::Device);
        mixer.audio.play(mixer.sound({{400, 100}}), {.onComplete = mixer.noteEnding()});
        mixer.run(100);
        return mixer.endings.size() == 1;
    };
    // The lambda runs in the child alone, which leaves this process's environment untouched. The
    // exit code carries the result back, and the message must appear on stderr.
    EXPECT_EXIT(std::_Exit(completesASound() ? 0 : 1), testing::ExitedWithCode(0), "no sound device");
}

}  // namespace
}  // namespace tolvo
