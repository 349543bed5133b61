/*
 * Checks how AudioPlayer keeps a sound going while play() is called again and again, pauses it
 * when the calls stop, and seeks back before the sound runs out. Two hums of known length are
 * written as WAV files, so times and positions can be worked out beforehand. feed() makes the
 * repeated calls while listen() looks at the channel once a frame and collects seeks, play ids and
 * breaks in the fixture. These records last across calls of feed(), so a test that feeds twice has
 * to reset what it reads again.
 */
#include "devtools/audio/audio_player.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>

#include <gmock/gmock.h>

#include "engine/time/clock.h"
#include "engine/time/timers.h"
#include "tests/engine/support/mirror_folder.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::devtools {
namespace {

using testing::ElementsAre;

constexpr int kRate = 22050;

// Writes the low `size` bytes, lowest first, as WAV wants them: 22050 is 0x5622 and becomes 22 56
// 00 00 in four bytes. A negative sample wraps to unsigned, and its low two bytes are the right
// 16-bit value.
void append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

/// A soft hum of `ms` milliseconds.
std::string humOf(int ms) {
    std::string data;
    // The division drops a part sample: 150 ms gives 3307 samples, 1000 ms gives 22050.
    for (int i = 0; i < ms * kRate / 1000; ++i) {
        append(data, std::lround(0.3 * INT16_MAX * std::sin(2 * std::numbers::pi * 220 * i / kRate)), 2);
    }
    std::string wav = "RIFF";
    // 36 is the header after this field: 4 for WAVE, 8 + 16 for the format chunk and 8 for the
    // head of the data chunk.
    append(wav, 36 + data.size(), 4);
    wav += "WAVEfmt ";
    // Value and byte count of each format field in file order: chunk size, PCM, one channel, rate,
    // bytes a second, bytes a sample, bits a sample.
    for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}}) {
        append(wav, value, size);
    }
    wav += "data";
    append(wav, data.size(), 4);
    return wav + data;
}

/// The shipped resources, with two hums of known lengths beside the game's sounds.
void addHums(EngineOptions& options) {
    const std::string resources = std::filesystem::path(options.folders.documents).parent_path() / "resources";
    mirrorFolder(options.folders.resources, resources, "assets/audios");
    // Set only after the mirroring, which reads the shipped folder from this same option.
    options.folders.resources = resources;
    std::ofstream(resources + "/assets/audios/hum_long.wav", std::ios::binary) << humOf(1000);
    std::ofstream(resources + "/assets/audios/hum_short.wav", std::ios::binary) << humOf(150);
}

struct AudioPlayerTest : FoundationTest {
    // The hums have to be in the resource folder before loadSounds() looks for them, so addHums
    // goes to the base constructor.
    AudioPlayerTest() : FoundationTest(addHums) {
        table.init({{"long", {"assets/audios/hum_long", SoundType::Wav}},
                    {"short", {"assets/audios/hum_short", SoundType::Wav}}},
                   {});
        table.loadSounds();
    }

    /// Asks for the sound every `everyMs` for `forMs`, and notes each frame where its play has got to.
    void feed(AudioPlayer& player, double everyMs, double forMs) {
        Group& feeder = stage().add<Group>();
        player.play();
        // The timer belongs to `feeder` and the listener to `ear`; removing both groups keeps them
        // from outliving the player they refer to.
        timers().every(feeder, everyMs, [&player] { player.play(); });
        Group& ear = stage().add<Group>();
        gameClock().enterFrame.listen(ear, [this, &player] { listen(player); });
        sim::waitMs(forMs);
        feeder.removeSelf();
        ear.removeSelf();
    }

    void listen(const AudioPlayer& player) {
        const int channel = player.soundController() ? player.soundController()->heldChannel() : 0;
        const double position = audio().position(channel);
        // A position lower than in the frame before can only come from a seek or a new play.
        if (position < lastPosition) seeks.push_back({gameClock().now() - startedAt, position});
        lastPosition = position;
        if (channel) plays.insert(player.soundController()->play);
        // Adds one for a frame in which the sound has no channel or its channel is not playing.
        breaks += channel == 0 || !audio().isPlaying(channel);
    }

    struct Seek {
        double at;
        double to;
    };

    BaseSoundList table;
    double startedAt = 0;
    double lastPosition = 0;
    std::vector<Seek> seeks;
    std::set<PlayId> plays;
    int breaks = 0;
};

TEST_F(AudioPlayerTest, AFedSoundPlaysOnAndSeeksBackNearItsStartEveryThreeQuarters) {
    AudioPlayer player("long", table);
    EXPECT_EQ(player.duration(), 750);
    EXPECT_EQ(player.seekTime(), 200);
    startedAt = gameClock().now();
    feed(player, 100, 2400);
    EXPECT_EQ(breaks, 0);
    // One play id throughout means that the sound was moved back, not started anew.
    EXPECT_EQ(plays.size(), 1U);
    ASSERT_EQ(seeks.size(), 3U);
    for (std::size_t i = 0; i < seeks.size(); ++i) {
        // A round is 3/4 of the 1000 ms, counted from the first frame after the play: seeks come
        // at one frame plus 750, 1500 and 2250 ms, and a fourth would fall after the 2400 ms.
        EXPECT_NEAR(seeks[i].at, kFrameMs + 750.0 * static_cast<double>(i + 1), 1e-6) << i;
        EXPECT_NEAR(seeks[i].to, 200, 20) << i;
    }

    // A short sound has no room to skip its start.
    AudioPlayer blip("short", table);
    EXPECT_EQ(blip.seekTime(), 0);
    seeks.clear();
    feed(blip, 50, 500);
    ASSERT_FALSE(seeks.empty());
    EXPECT_LT(seeks.front().to, 20);
}

TEST_F(AudioPlayerTest, OnePlayLastsAHundredAndFiftyMillisecondsAndThenPausesUntilTheNext) {
    AudioPlayer player("long", table);
    player.play();
    const int channel = player.soundController()->channel;
    const double start = gameClock().now();
    ASSERT_TRUE(sim::waitUntil([&] { return !player.isPlaying(); }, 1000));
    // Counted from the first frame after the play.
    EXPECT_NEAR(gameClock().now() - start, kFrameMs + 150, 1e-6);
    // Paused, not stopped: the channel stays taken, so the next play goes on from the same place
    // under the same id.
    EXPECT_TRUE(audio().isActive(channel));
    EXPECT_FALSE(audio().isPlaying(channel));
    const double pausedAt = audio().position(channel);
    sim::waitMs(300);
    EXPECT_EQ(audio().position(channel), pausedAt);

    const PlayId play = player.soundController()->play;
    player.play();
    sim::runFrames(2);
    EXPECT_TRUE(audio().isPlaying(channel));
    EXPECT_EQ(player.soundController()->play, play);
    EXPECT_GT(audio().position(channel), pausedAt);
}

TEST_F(AudioPlayerTest, AfterAStopTheNextPlayCountsFromItsOwnStart) {
    AudioPlayer player("long", table);
    feed(player, 100, 500);
    player.stop();
    EXPECT_FALSE(player.soundController());
    EXPECT_TRUE(table.findTargetChannel("long").empty());
    sim::waitMs(1000);

    startedAt = gameClock().now();
    seeks.clear();
    // Without this reset the new play's low position would count as a seek.
    lastPosition = 0;
    breaks = 0;
    feed(player, 100, 1000);
    EXPECT_EQ(breaks, 0);
    ASSERT_EQ(seeks.size(), 1U);
    // Time left over from before the stop would bring this seek earlier than a full 750 ms.
    EXPECT_NEAR(seeks[0].at, kFrameMs + 750, 1e-6);
}

TEST_F(AudioPlayerTest, TheSpeedEasesTheVolumeAFifthOfTheWay) {
    AudioPlayer player("long", table);
    player.setSpeed(1);  // nothing plays yet
    player.play();
    const int channel = player.soundController()->channel;
    table.setVolume(0.5, channel);
    player.setSpeed(1);
    // A fifth of the gap is closed: 0.5 + (1 - 0.5) / 5 = 0.6, and then 0.6 - 0.6 / 5 = 0.48.
    EXPECT_NEAR(audio().volume(channel), 0.6, 1e-9);
    player.setSpeed(0);
    EXPECT_NEAR(audio().volume(channel), 0.48, 1e-9);
}

TEST_F(AudioPlayerTest, ASoundThatIsNotLoadedIsRefused) {
    BaseSoundList empty;
    empty.init({{"later", {"assets/audios/hum_long", SoundType::Wav}}}, {});
    // The sound is listed, but loadSounds() was not called for this table.
    EXPECT_THROW(AudioPlayer("later", empty), Error);
    EXPECT_THROW(AudioPlayer("missing", table), Error);
}

}  // namespace
}  // namespace tolvo::devtools
