/*
 * Plays, fades and stops sounds for scripts, either as effects or as the level's music. Both kinds
 * build on SoundAction, whose constructor refuses an unknown sound and reads the properties with
 * the defaults of the kind. Its start() then leads either to the kind's own play() or to the
 * shared stopping code. Music may put a timer between fading out the current track and starting
 * its own.
 */
#include <algorithm>

#include "foundation/config/app.h"
#include "track/script/action_manager.h"
#include "ui/sound/sound_list.h"

namespace tolvo::track {
namespace {

using ui::soundLoader;

constexpr Limit kFadeLimit{0, 100'000};
constexpr Limit kChannelLimit{2, 30};

/// The sound is checked before anything else, so that a script without a name is told so too.
std::string readSoundName(const ActionSetup& setup) {
    // peek() leaves the name unread, so text() below can still take it. A missing name is looked
    // up, and reported, as "nil".
    const std::string name = setup.properties.peek("name").value_or("nil");
    require(soundLoader().soundList().contains(name) || soundLoader().findSound(name) != nullptr,
            "audio {} not existed or not loaded. In {} ({})", name, levelNameOf(setup.target),
            uniqueNameOf(setup.target));
    return setup.properties.text("name", {});
}

/// Plays or stops a sound.
class SoundAction : public LevelAction {
protected:
    struct Defaults {
        int loops = 0;
        double fadein = 0;
        double fadeout = 0;
        // Lies outside kChannelLimit, which is allowed because defaults are not checked against
        // limits.
        int channel = -1;
    };

    SoundAction(const ActionSetup& setup, const Defaults& defaults)
        : LevelAction(setup),
          name(readSoundName(setup)),
          volume(setup.properties.number("volume", {-1, 1}, 0)),
          loops(setup.properties.integer("loops", {}, defaults.loops)),
          fadein(setup.properties.number("fadein", kFadeLimit, defaults.fadein)),
          fadeout(setup.properties.number("fadeout", kFadeLimit, defaults.fadeout)),
          channel(setup.properties.integer("channel", kChannelLimit, defaults.channel)),
          stops(setup.properties.flag("stop", false)) {}

    virtual void play() = 0;

    // The script's volume shifts the sound's own and the sum is clamped: 0.7 with volume=0.5 gives
    // 1.0, and 0.7 with volume=-0.8 gives 0. A loop count below kLoopForever is raised to it.
    SoundOptions optionsFor(int onChannel) const {
        return {.volume = std::clamp(soundLoader().getMsg(name)->volume + volume, 0.0, 1.0),
                .channel = onChannel,
                .loops = std::max(loops, kLoopForever),
                .fadein = fadein};
    }

    // Must stay the first of these fields: members are initialised in declaration order, and the
    // name has to be checked before another property can throw.
    const std::string name;
    /// Added to the sound's own.
    const double volume;
    const int loops;
    const double fadein;
    const double fadeout;
    const int channel;
    const bool stops;

private:
    void start() final {
        if (!stops) {
            play();
        } else if (fadeout > 0) {
            // Fades every channel on which this sound plays. An effect has a default fadeout of 0
            // and so is cut off below, while music fades for 500 ms unless told otherwise.
            for (const int playing : soundLoader().findTargetChannel(name)) audio().fadeOut(playing, fadeout);
        } else {
            soundLoader().stop(name);
        }
    }
};

class SoundEffect : public SoundAction {
public:
    explicit SoundEffect(const ActionSetup& setup) : SoundAction(setup, {}) {}

private:
    static constexpr int kAnyChannel = 0;

    void play() override {
        // Of the channels a script may give, only the music channel is honoured; the rest become
        // kAnyChannel. On the music channel an effect also obeys the player's music setting.
        const bool isMusic = channel == kLevelMusicChannel;
        if (isMusic && !APP().config.music_state) return;
        soundLoader().play(name, optionsFor(isMusic ? kLevelMusicChannel : kAnyChannel));
    }
};

/// Fades the level's music out, if another is playing, and then starts its own.
class Music : public SoundAction {
public:
    explicit Music(const ActionSetup& setup) : SoundAction(setup, kDefaults) {}

private:
    static constexpr Defaults kDefaults{
        .loops = kLoopForever, .fadein = 1000, .fadeout = 500, .channel = kLevelMusicChannel};
    static constexpr double kSilenceMs = 100;

    void play() override {
        if (!APP().config.music_state) return;
        // If this very sound already holds the channel, neither branch applies and it plays on
        // without a restart.
        const std::optional<SoundHandle> playing = soundLoader().findChannelHandle(kLevelMusicChannel);
        if (!playing) {
            begin();
        } else if (playing->id != name) {
            audio().fadeOut(kLevelMusicChannel, fadeout);
            // With the default fadeout, the new music begins 500 + 100 = 600 ms later.
            ctx().timerMgr.setTimeout(*this, fadeout + kSilenceMs, [this] { begin(); });
        }
    }

    // Another action may have started the same sound during the wait, so it is not started twice.
    void begin() const { soundLoader().playIfNotPlaying(name, optionsFor(channel)); }
};

}  // namespace

std::vector<ActionKind> soundActions() {
    return {kind<SoundEffect>("audio"), kind<Music>("audio_bg")};
}

}  // namespace tolvo::track
