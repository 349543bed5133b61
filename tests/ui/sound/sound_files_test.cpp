/*
 * Decodes the shipped sounds and measures the samples: loudness, clipping, the seams of loops, and
 * a streamed piece coming round to its start. The fixture loads the static sounds and four dynamic
 * groups up front, so that each id can be looked up without playing it. The last test renders
 * through a mixer of its own, whose output can be read back and compared sample by sample.
 */
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "engine/files/files.h"
#include "tests/engine/support/sound_measures.h"
#include "tests/ui/sound/sound_rig.h"

namespace tolvo::ui {
namespace {

struct SoundFiles : SoundRig {
    SoundFiles() {
        sounds.loadSounds();
        for (const char* word : {"cut", "gallery", "car", "build"}) sounds.dynamicLoadSounds(word);
    }

    // Stops with the id's name when it is unknown, so callers never dereference a null record.
    const Sound& soundOf(const std::string& id) const {
        const SoundRecord* record = sounds.findSound(id);
        require(record != nullptr, "{} is in no group", id);
        return *record->handle;
    }
};

TEST_F(SoundFiles, EveryIdDecodesIsAudibleAndDoesNotClip) {
    std::set<std::string> checked;
    for (const SoundList* list : {&sounds.soundList(), &sounds.dynamicList()}) {
        for (const auto& [id, entry] : *list) {
            SCOPED_TRACE(id);
            const Sound& sound = soundOf(id);
            // Ids may share a file, so each file is decoded once. The lookup above still runs for
            // every id, and the final count is one of files, not ids.
            if (!checked.insert(sound.file()).second) continue;
            const std::vector<float> samples = sound.decode();
            EXPECT_EQ(std::ssize(samples), sound.format().frames * sound.format().samplesPerFrame);
            const double level = rmsOf(samples);
            EXPECT_GT(level, 0.02);
            EXPECT_LT(level, 0.2);
            EXPECT_LT(peakOf(samples), 0.9);
            if (entry.type == SoundType::Mp3Stream) {
                EXPECT_EQ(sound.kind(), Sound::Kind::Stream);
                EXPECT_GE(sound.durationMs(), 30'000);
            }
        }
    }
    EXPECT_EQ(checked.size(), 55U);
}

TEST_F(SoundFiles, LoopsJoinWithoutAClickOrAGap) {
    constexpr std::size_t kEdgeFrames = 220;
    for (const char* id : {"bg", "car_bg_normal", "car_bg_snow", "car_bg_cave", "car_bg_end", "build_run", "car_lift2",
                           "build_light1", "build_light2", "cut_scissors", "cut_draw"}) {
        SCOPED_TRACE(id);
        const SoundFormat& format = soundOf(id).format();
        const auto reader = soundOf(id).open();
        // Reads 220 frames from the given frame on and keeps the first speaker's samples, so that
        // neighbours in the result are neighbours in time.
        const auto edgeAt = [&](std::int64_t frame) {
            std::vector<float> samples(kEdgeFrames * format.samplesPerFrame);
            reader->seek(frame);
            EXPECT_EQ(reader->read(samples), samples.size());
            return firstSpeaker(samples, format.samplesPerFrame);
        };
        const std::vector<float> end = edgeAt(format.frames - kEdgeFrames);
        const std::vector<float> start = edgeAt(0);

        // The last two samples and the first two, in the order a loop plays them. A step at the
        // seam would show up as a sharp bend among these four.
        EXPECT_LT(sharpestBend(std::array{end[kEdgeFrames - 2], end.back(), start[0], start[1]}), 0.01);
        // An encoder's padding would be silence on one side or the other.
        EXPECT_GT(peakOf(end), 0.001);
        EXPECT_GT(peakOf(start), 0.01);
    }
}

TEST_F(SoundFiles, StreamedMusicComesRoundToItsFirstSample) {
    constexpr std::size_t kFramesOfATenth = Audio::kLoopbackRate / 10;
    Audio mixer(files(), AudioOutput::Loopback);
    const SoundPtr music = mixer.loadStream(sounds.getMsg("car_bg_snow")->file());
    const int channel = mixer.play(music, {.loops = kLoopForever});
    mixer.update(100);
    const std::vector<float> firstTime = firstSpeaker(mixer.takeSamples());

    mixer.seek(channel, music->durationMs() - 100);
    // Starting 100 ms before the end, these 200 ms hold the last tenth of a second and then the
    // first one again.
    mixer.update(200);
    std::vector<float> difference = firstSpeaker(mixer.takeSamples());
    // Drops the tenth that belongs to the end, so that what is left lines up with firstTime.
    difference.erase(difference.begin(), difference.begin() + kFramesOfATenth);
    for (std::size_t i = 0; i < kFramesOfATenth; ++i) difference[i] -= firstTime[i];
    // What remains after the subtraction must stay below a fiftieth, or 2%, of the music's own
    // level.
    EXPECT_LT(rmsOf(difference), rmsOf(firstTime) / 50);
}

}  // namespace
}  // namespace tolvo::ui
