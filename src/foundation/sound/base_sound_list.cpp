/*
 * Turns sound ids into plays on mixer channels. An id leads to an entry and the entry to a file
 * name, under which the registry keeps one record, so several ids can share a loaded file. A play
 * fills its missing options from the entry and books its handle under the channel it got;
 * stopping, pausing and resuming by id search those bookings. The lists must be set first, and a
 * dynamic sound loaded before it is played, while a static one is loaded on demand.
 */
#include "foundation/sound/base_sound_list.h"

#include <algorithm>

#include "foundation/log/logger.h"

namespace tolvo {
namespace {

int findFreeChannel() {
    return audio().findFreeChannel(kEngineChannel + 1);
}

}  // namespace

void BaseSoundList::init(SoundList staticList, SoundList dynamicList) {
    soundList_ = std::move(staticList);
    dynamicList_ = std::move(dynamicList);
    // The constant is 2, the higher of the two music channels, so it also serves as the number to
    // reserve.
    audio().reserveChannels(kLevelMusicChannel);
}

const SoundEntry* BaseSoundList::getMsg(const std::string& id) const {
    // The static list is searched first, so an id in both lists gives its static entry. The
    // pointer holds until the lists are replaced.
    for (const SoundList* list : {&soundList_, &dynamicList_}) {
        if (const auto found = list->find(id); found != list->end()) return &found->second;
    }
    return nullptr;
}

const SoundRecord* BaseSoundList::findSound(const std::string& id) const {
    const SoundEntry* entry = getMsg(id);
    return entry ? registry_.get(entry->name) : nullptr;
}

void BaseSoundList::loadSounds() {
    for (const auto& [id, entry] : soundList_) load(id, entry);
    audio().reserveChannels(kLevelMusicChannel);
}

void BaseSoundList::dynamicLoadSounds(const std::string& word) {
    // Every id contains the empty word, so without this check it would load the whole dynamic
    // list.
    require(!word.empty(), "name cannot be nil");
    for (const std::string& id : group(word)) load(id, dynamicList_.at(id));
}

void BaseSoundList::removeDynamicSounds(const std::string& word) {
    for (const std::string& id : group(word)) {
        // Stopping comes first because it reaches every booked channel that plays the id, whereas
        // unloading stops only the record's last play.
        stop(id);
        remove(id);
    }
}

void BaseSoundList::pauseDynamicSounds(const std::string& word) const {
    for (const std::string& id : group(word)) pause(id);
}

void BaseSoundList::resumeDynamicSounds(const std::string& word) const {
    for (const std::string& id : group(word)) resume(id);
}

void BaseSoundList::remove(const std::string& id) {
    require(dynamicList_.contains(id), "{} is not a dynamic sound", id);
    const std::string& name = dynamicList_.at(id).name;
    // If two ids share a file, removing the first leaves the other in the set and the file loaded;
    // removing the second empties the set and unloads it. For a file that was never loaded the set
    // is empty and the registry finds nothing to remove.
    std::set<std::string>& users = users_[name];
    users.erase(id);
    if (users.empty()) registry_.remove(name);
}

SoundHandle BaseSoundList::play(const std::string& id, SoundOptions options) {
    const SoundEntry* entry = getMsg(id);
    require(entry != nullptr, "cannot find sound {}", id);
    // For a static id whose file is loaded already, this only notes the id as a user. The dynamic
    // check goes by file, so it also passes when another id has loaded the same one.
    if (soundList_.contains(id)) {
        load(id, *entry);
    } else {
        require(registry_.get(entry->name) != nullptr, " DynamicSound {} not load", id);
    }

    const double volume = options.volume.value_or(entry->volume);
    options.volume = volume;
    if (!options.duration) options.duration = entry->duration;
    // The caller's channel comes first, then the entry's, then a free one from 4 up. If that
    // search gives 0, the registry, which has no channels of its own here, asks the mixer again
    // without a lower bound.
    if (options.channel == 0) options.channel = entry->channel != 0 ? entry->channel : findFreeChannel();
    options.callback = loggingTheEnd(id, std::move(options.callback));

    // A missing record, a disabled registry and a refusal all become channel 0, and such a play is
    // not booked.
    const int channel = registry_.play(entry->name, std::move(options)).value_or(0);
    SoundHandle handle{.id = id, .initVolumn = volume, .channel = channel, .play = audio().playOn(channel)};
    if (channel != 0) usedChannels_[channel] = handle;
    return handle;
}

std::optional<SoundHandle> BaseSoundList::playIfNotPlaying(const std::string& id, SoundOptions options) {
    if (!findTargetChannel(id).empty()) return std::nullopt;
    // A free channel found here takes precedence over the entry's own, which is used only when the
    // search gives 0.
    if (options.channel == 0) options.channel = findFreeChannel();
    return play(id, std::move(options));
}

void BaseSoundList::stop(const std::string& id) const {
    for (const int channel : findTargetChannel(id)) audio().stop(channel);
}

void BaseSoundList::pause(const std::string& id) const {
    for (const int channel : findTargetChannel(id)) audio().pause(channel);
}

void BaseSoundList::resume(const std::string& id) const {
    for (const int channel : findTargetChannel(id)) audio().resume(channel);
}

void BaseSoundList::stopAll(const std::vector<int>& except) const {
    for (int channel = 1; channel <= Audio::kChannelCount; ++channel) {
        if (std::ranges::count(except, channel) == 0) audio().stop(channel);
    }
}

// Bookings are not erased when a sound ends, so each is tested for still being the play on its
// channel. If channel 5 was booked for play 17 and now holds play 21, it is left out.
std::vector<int> BaseSoundList::findTargetChannel(const std::string& id) const {
    std::vector<int> channels;
    for (const auto& [channel, handle] : usedChannels_) {
        if (handle.id == id && handle.isPlaying()) channels.push_back(channel);
    }
    return channels;
}

std::optional<SoundHandle> BaseSoundList::findChannelHandle(int channel) const {
    const auto booked = usedChannels_.find(channel);
    if (booked == usedChannels_.end() || !booked->second.isPlaying()) return std::nullopt;
    return booked->second;
}

void BaseSoundList::load(const std::string& id, const SoundEntry& entry) {
    if (entry.name.empty()) return;
    // Adding again would replace the record and lose its last play, so a loaded file is left as it
    // is.
    if (!registry_.get(entry.name)) {
        if (entry.type == SoundType::Mp3Stream) {
            registry_.add(audio().loadStream(entry.file()), entry.name);
        } else {
            registry_.add(entry.file(), entry.name);
        }
    }
    // A set, so loading the same id twice still needs only one removal.
    users_[entry.name].insert(id);
}

std::vector<std::string> BaseSoundList::group(const std::string& word) const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : dynamicList_) {
        if (id.find(word) != std::string::npos) ids.push_back(id);
    }
    return ids;
}

// The wrapper is bound to this player, which says nothing about the caller's own owner, so that
// one is tested separately. The log line is written even when the caller has gone.
SoundCallback BaseSoundList::loggingTheEnd(const std::string& id, SoundCallback callback) const {
    return {owner_, [id, callback = std::move(callback)](const SoundCompletion& completion) {
                if (callback.call && callback.owner.isAlive()) callback.call(completion);
                Log().debug(fmt::format("Clear channel: {}, id: {}", completion.channel, id));
            }};
}

}  // namespace tolvo
