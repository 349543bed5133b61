#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/sound/sound_registry.h"

namespace tolvo {

/// The two music channels are used only by those who name them.
constexpr int kCommonMusicChannel = 1;
constexpr int kLevelMusicChannel = 2;
/// The engine loop names this one, so other sounds get it only when every other is busy.
constexpr int kEngineChannel = 3;

enum class SoundType { Mp3 = 1, Mp3Stream = 2, Wav = 3 };

struct SoundEntry {
    std::string name;  ///< Its file among the resources, without the extension. An empty one is never loaded.
    SoundType type = SoundType::Mp3;
    double volume = 1;
    std::optional<double> duration;
    int channel = 0;

    FilePath file() const { return {name + (type == SoundType::Wav ? ".wav" : ".mp3")}; }
};

/// Entries by sound id.
using SoundList = std::map<std::string, SoundEntry>;

/// Plays sounds by id. Those of the static list are always there. Those of the dynamic list come and go in
/// groups: a group is every id that contains its word.
class BaseSoundList {
public:
    /// Keeps the lists and reserves the music channels.
    void init(SoundList staticList, SoundList dynamicList);

    const SoundList& soundList() const { return soundList_; }
    const SoundList& dynamicList() const { return dynamicList_; }
    /// The entry of an id, or null.
    const SoundEntry* getMsg(const std::string& id) const;
    /// The record of an id's file, or null when that is not loaded.
    const SoundRecord* findSound(const std::string& id) const;

    /// Loads the static list now instead of each sound at its first play.
    void loadSounds();
    void dynamicLoadSounds(const std::string& word);
    /// Stops the group's sounds and unloads the files that nothing else has loaded.
    void removeDynamicSounds(const std::string& word);
    void pauseDynamicSounds(const std::string& word) const;
    void resumeDynamicSounds(const std::string& word) const;
    /// Unloads one dynamic id.
    void remove(const std::string& id);

    /// Throws for an unknown id, and for a dynamic one whose file is not loaded.
    SoundHandle play(const std::string& id, SoundOptions options = {});
    /// Nothing when the id is playing already.
    std::optional<SoundHandle> playIfNotPlaying(const std::string& id, SoundOptions options = {});

    /// These act on every play of the id; one play is reached through its handle.
    void stop(const std::string& id) const;
    void pause(const std::string& id) const;
    void resume(const std::string& id) const;
    /// Stops every channel but these, whoever started it.
    void stopAll(const std::vector<int>& except = {}) const;
    void setVolume(double volume, int channel) const { audio().setVolume(channel, volume); }

    /// The channels that play the id.
    std::vector<int> findTargetChannel(const std::string& id) const;
    /// What this player has playing on the channel.
    std::optional<SoundHandle> findChannelHandle(int channel) const;

private:
    void load(const std::string& id, const SoundEntry& entry);
    std::vector<std::string> group(const std::string& word) const;
    SoundCallback loggingTheEnd(const std::string& id, SoundCallback callback) const;

    Owner owner_;
    SoundList soundList_;
    SoundList dynamicList_;
    SoundRegistry registry_;
    /// The ids that keep each file loaded.
    std::map<std::string, std::set<std::string>> users_;
    /// The latest play on each channel. It books the channel for as long as it is playing.
    std::map<int, SoundHandle> usedChannels_;
};

}  // namespace tolvo
