/*
 * Checks how sounds are loaded, given channels, and let go again when they end, are stopped or
 * lose their group. Most tests play through the loader and then ask the mixer which files sound,
 * on which channel and how loudly. Handles name a channel, and channels are used again, so several
 * tests make a new sound follow an old one on the same channel and check that the old handle
 * cannot touch it. Channel 0 stands for a play that was refused. Later tests cover the managers
 * that share the common music, and a registry with a fixed set of channels.
 */
#include <gmock/gmock.h>

#include "foundation/config/app.h"
#include "tests/ui/sound/sound_rig.h"
#include "ui/sound/cut_sound_manager.h"
#include "ui/sound/gallery_sound_manager.h"

namespace tolvo::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Sounds = SoundRig;

TEST_F(Sounds, AStaticIdLoadsAtItsFirstPlayAndSharesItsFile) {
    EXPECT_EQ(sounds.findSound("touch"), nullptr);
    const SoundHandle touch = sounds.play("touch");
    EXPECT_EQ(audio().volume(touch.channel), 0.5);
    const SoundPtr loaded = sounds.findSound("button")->handle;
    // A volume given with the play wins over the one listed for the sound, which was 0.5 for the
    // play above.
    EXPECT_EQ(audio().volume(sounds.play("button", {.volume = 0.7}).channel), 0.7);
    // Both ids lead to one loaded sound, so the file is not loaded again for the second id.
    EXPECT_EQ(sounds.findSound("touch")->handle, loaded);
    EXPECT_THAT(audio().playingFiles(), ElementsAre("assets/audios/tap.mp3", "assets/audios/tap.mp3"));
}

TEST_F(Sounds, MistakesAreNamed) {
    EXPECT_THAT([&] { sounds.play("moo"); }, ThrowsMessage<Error>("cannot find sound moo"));
    // The id is known but its group has not been loaded, which gives another message than an
    // unknown id. The leading space is part of the text compared.
    EXPECT_THAT([&] { sounds.play("build_run"); }, ThrowsMessage<Error>(" DynamicSound build_run not load"));
    EXPECT_THAT([&] { sounds.dynamicLoadSounds(""); }, ThrowsMessage<Error>("name cannot be nil"));
}

TEST_F(Sounds, AnIdIsBookedUntilItsPlaysAreOver) {
    EXPECT_TRUE(sounds.playIfNotPlaying("paging"));
    EXPECT_FALSE(sounds.playIfNotPlaying("paging"));
    sim::waitMs(500);
    EXPECT_THAT(sounds.findTargetChannel("paging"), IsEmpty());

    int endings = 0;
    Owner listener;
    const SoundOptions options{.loops = kLoopForever, .callback = {listener, [&](auto&) { ++endings; }}};
    const int first = sounds.playIfNotPlaying("paging", options).value().channel;
    const int second = sounds.play("paging", options).channel;
    // This play has no living owner, so its callback must not run when it ends. It does not loop
    // either, so after the next wait only first and second still hold the id.
    sounds.play("paging", {.callback = {Lifetime(), [](auto&) { ADD_FAILURE() << "its owner is gone"; }}});
    sim::waitMs(1000);
    EXPECT_THAT(sounds.findTargetChannel("paging"), ElementsAre(first, second));
    EXPECT_EQ(sounds.findChannelHandle(second).value().id, "paging");
    sounds.stop("paging");
    EXPECT_FALSE(sounds.findChannelHandle(second));
    sim::waitMs(20);
    // One ending for each looping play that was stopped, although both share the same options.
    EXPECT_EQ(endings, 2);
}

TEST_F(Sounds, ASpentOrRefusedHandleLeavesTheChannelsNextSoundAlone) {
    const SoundHandle spent = sounds.play("paging");
    // Left on the channel on purpose: the next sound there must start at pitch 1, not inherit 2.
    audio().setPitch(spent.channel, 2);
    spent.stop();
    const SoundHandle next = sounds.play("button", {.loops = kLoopForever});
    ASSERT_EQ(next.channel, spent.channel);
    // The channel asked for is busy with a looping sound, so the play is refused and the handle
    // carries channel 0.
    const SoundHandle refused = sounds.play("touch", {.channel = next.channel});
    EXPECT_EQ(refused.channel, 0);

    for (const SoundHandle& handle : {spent, refused}) {
        EXPECT_FALSE(handle.isPlaying());
        // If a stale handle still reached its channel, this would silence the new sound, whose
        // volume must still be 1 at the end.
        handle.fade(0, 0);
        handle.pause();
        handle.stop();
    }
    sim::waitMs(100);
    EXPECT_TRUE(audio().isPlaying(next.channel));
    EXPECT_EQ(audio().volume(next.channel), 1);
    EXPECT_EQ(audio().pitch(next.channel), 1);
}

TEST_F(Sounds, TheEnginesChannelIsHandedOutLastAndTheMusicsNever) {
    // No time passes between these plays, so each keeps its channel and the next gets the one
    // above. Only when all from 4 upwards are taken is the engine's channel given out, and after
    // that 0.
    for (int channel = 4; channel <= Audio::kChannelCount; ++channel) EXPECT_EQ(sounds.play("touch").channel, channel);
    EXPECT_EQ(sounds.playIfNotPlaying("paging").value().channel, kEngineChannel);
    EXPECT_EQ(sounds.play("touch").channel, 0);

    sounds.play("bg", {.channel = kCommonMusicChannel});
    // The channels listed are the ones spared, so the music goes on while everything else stops.
    sounds.stopAll({kCommonMusicChannel});
    EXPECT_THAT(audio().playingFiles(), ElementsAre("assets/audios/bg.mp3"));
}

TEST_F(Sounds, RemovingAGroupTakesOnlyWhatIsItsOwn) {
    CutSoundManager workshop;
    workshop.init();
    sounds.dynamicLoadSounds("build");
    const int channelOfAFinishedCue = workshop.blockPlaceOk().channel;
    // Lets the cue end, so that the next sound takes over its channel. The group must then not
    // stop that channel as if it were still its own.
    sim::waitMs(1000);
    const SoundHandle successor = sounds.play("build_finish");
    ASSERT_EQ(successor.channel, channelOfAFinishedCue);
    const SoundHandle own = workshop.blockPick();
    const SoundHandle sameFile = sounds.play("build_hit_block");
    const SoundHandle tap = workshop.tap();

    workshop.destroy();
    EXPECT_FALSE(own.isPlaying());
    EXPECT_TRUE(successor.isPlaying() && sameFile.isPlaying() && tap.isPlaying());
    EXPECT_TRUE(sounds.play("build_place_block").isPlaying());
    // The workshop's cues go with its group, but sounds of the build group still play, as the line
    // above shows.
    EXPECT_THROW(workshop.blockPlaceOk(), Error);

    sounds.removeDynamicSounds("build");
    EXPECT_THAT([&] { workshop.blockPick(); }, ThrowsMessage<Error>(" DynamicSound cut_hit_block not load"));
    // The tap belongs to neither of the removed groups, so it still plays.
    EXPECT_TRUE(workshop.tap().isPlaying());
}

TEST_F(Sounds, AGroupPausesAndResumesByItself) {
    GallerySoundManager gallery;
    gallery.init();
    gallery.camera();
    gallery.flip();
    sounds.pauseDynamicSounds("gallery");
    EXPECT_THAT(audio().playingFiles(), ElementsAre("assets/audios/paging.mp3"));
    // Long enough for the page sound, which is not in the paused group, to run out. The camera's
    // sound has not moved on meanwhile and is there to resume.
    sim::waitMs(2000);
    sounds.resumeDynamicSounds("gallery");
    EXPECT_THAT(audio().playingFiles(), ElementsAre("assets/audios/camera.mp3"));
}

TEST_F(Sounds, TheCommonMusicStartsOnceDimsAndFadesOut) {
    SoundManager home;
    SoundManager workshop;
    EXPECT_EQ(home.startCommonBg().value().channel, kCommonMusicChannel);
    sim::waitMs(1000);
    // The music fades in: halfway up after one second.
    EXPECT_NEAR(audio().volume(kCommonMusicChannel), 0.5, 0.01);
    sim::waitMs(200'000);
    // A second manager gets nothing while the music sounds, since both look at the same channel,
    // yet it may dim, restore and stop what the first one started.
    EXPECT_FALSE(workshop.startCommonBg());

    workshop.fadeCommonBg();
    sim::waitMs(500);
    EXPECT_EQ(audio().volume(kCommonMusicChannel), 0.3);
    workshop.restoreCommonBg();
    sim::waitMs(500);
    EXPECT_EQ(audio().volume(kCommonMusicChannel), 1);
    workshop.stopCommonBg();
    sim::waitMs(1000);
    EXPECT_THAT(audio().playingFiles(), IsEmpty());
    EXPECT_TRUE(workshop.startCommonBg());
}

TEST_F(Sounds, MusicThatIsSwitchedOffStaysOff) {
    SoundManager manager;
    manager.startCommonBg();
    APP().config.music_state = false;
    // Silences the channel directly, so that a dim to 0.3 or a restore to full volume would show.
    // With the music switched off, both must leave it at 0.
    audio().fade(kCommonMusicChannel, 0, 0);
    manager.fadeCommonBg();
    manager.restoreCommonBg();
    sim::waitMs(1000);
    EXPECT_EQ(audio().volume(kCommonMusicChannel), 0);

    manager.stopAll();
    EXPECT_FALSE(manager.startCommonBg());
    EXPECT_THAT(audio().playingFiles(), IsEmpty());
}

TEST_F(Sounds, ARegistryWithChannelsOfItsOwnKeepsToThem) {
    SoundRegistry registry({7, 9});
    // Deferred loading accepts a file that cannot be loaded; the error comes at the first play. An
    // id that was never added gives no channel instead of an error.
    registry.add({"assets/audios/nothing.mp3"}, "missing", SoundRegistry::Loading::Deferred);
    registry.add({"assets/audios/tap.mp3"}, "tap", SoundRegistry::Loading::Deferred);
    EXPECT_THROW(registry.play("missing"), Error);
    EXPECT_EQ(registry.play("unknown"), std::nullopt);

    registry.setVolume(1.5);
    // Volumes above 1 are held at 1.
    EXPECT_EQ(registry.getVolume(), 1);
    registry.setVolume(0.25);
    EXPECT_EQ(registry.play("tap"), 7);
    EXPECT_EQ(registry.play("tap"), 9);
    // Both of the registry's channels are busy, and it does not borrow one from outside its set.
    EXPECT_EQ(registry.play("tap"), std::nullopt);
    EXPECT_EQ(audio().volume(9), 0.25);

    // Frees the channels first, so that the refusal below can only come from enabled.
    registry.stop("tap");
    registry.enabled = false;
    EXPECT_EQ(registry.play("tap"), std::nullopt);
    // Played through the other player, so destroying the registry must leave it sounding.
    sounds.play("paging");
    registry.destroy();
    EXPECT_THAT(audio().playingFiles(), ElementsAre("assets/audios/paging.mp3"));
    EXPECT_EQ(registry.get("tap"), nullptr);
}

}  // namespace
}  // namespace tolvo::ui
