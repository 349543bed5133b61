/*
 * Keeps one record for each name and plays it on the registry's own channels or, without any, on
 * one that the mixer offers. A play is remembered in its record as the last one, and the calls
 * that take a name reach only that play. The calls for the whole registry go through its own
 * channels instead, so without any they touch none.
 */
#include "foundation/sound/sound_registry.h"

#include <algorithm>

namespace tolvo {

void SoundRegistry::add(SoundPtr handle, const std::string& name) {
    sounds_[name] = {.handle = std::move(handle)};
}

void SoundRegistry::add(const FilePath& path, const std::string& name, Loading loading) {
    // A deferred sound gets a null handle, and the path is kept so that the first play can load
    // it.
    SoundPtr handle = loading == Loading::Now ? audio().loadSound(path) : nullptr;
    sounds_[name] = {.handle = std::move(handle), .path = path};
}

// The pointer holds until the record is removed; adding under the same name changes the record in
// place.
const SoundRecord* SoundRegistry::get(const std::string& name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : &found->second;
}

void SoundRegistry::remove(const std::string& name) {
    // Must come before the erase, because the last play is known only from the record.
    stop(name);
    sounds_.erase(name);
}

void SoundRegistry::removeAll() {
    stopAll();
    sounds_.clear();
}

std::optional<int> SoundRegistry::play(const std::string& name, SoundOptions options) {
    if (!get(name)) return std::nullopt;
    SoundRecord& record = sounds_.at(name);
    // Done before the enabled test, so a deferred sound is loaded even by a play that is then
    // turned down.
    if (!record.handle) record.handle = audio().loadSound(record.path);
    if (!enabled) return std::nullopt;

    const int wanted = options.channel != 0 ? options.channel : findFreeChannel();
    // With own channels 5 and 6 both busy, the search gives 0 and the result is nothing. Without
    // own channels, the same 0 means that the mixer had none free, and 0 is returned.
    if (wanted == 0 && !channels_.empty()) return std::nullopt;
    // The sound that holds a busy channel keeps its volume.
    if (wanted == 0 || audio().isActive(wanted)) return 0;

    const double volume = options.volume.value_or(volume_);
    // Volume and pitch are set before the start, so whatever an earlier sound left on the channel
    // does not colour this one.
    audio().setVolume(wanted, volume);
    audio().setPitch(wanted, 1);
    const int channel = audio().play(record.handle, {.channel = wanted,
                                                     .loops = options.loops,
                                                     .fadeInMs = options.fadein,
                                                     .durationMs = options.duration,
                                                     .onComplete = std::move(options.callback)});
    // Overwrites the previous play of this name. If that one still sounds on another channel, it
    // can no longer be reached by name.
    record.lastPlay = {.id = name, .initVolumn = volume, .channel = channel, .play = audio().playOn(channel)};
    return channel;
}

int SoundRegistry::findFreeChannel() const {
    if (channels_.empty()) return audio().findFreeChannel();
    const auto idle = std::ranges::find_if(channels_, [](int channel) { return !audio().isActive(channel); });
    return idle == channels_.end() ? 0 : *idle;
}

void SoundRegistry::stop(const std::string& name) {
    if (const SoundRecord* record = get(name)) record->lastPlay.stop();
    clearChannel(name);
}

void SoundRegistry::clearChannel(const std::string& name) {
    // A play that still holds its channel, paused or not, keeps its handle; only a finished one is
    // reset.
    if (const SoundRecord* record = get(name); record && !record->lastPlay.isPlaying()) sounds_.at(name).lastPlay = {};
}

void SoundRegistry::pause(const std::string& name) const {
    if (const SoundRecord* record = get(name)) record->lastPlay.pause();
}

void SoundRegistry::resume(const std::string& name) const {
    if (const SoundRecord* record = get(name)) record->lastPlay.resume();
}

void SoundRegistry::stopAll() const {
    for (const int channel : channels_) audio().stop(channel);
}

void SoundRegistry::setVolume(double volume) {
    // 1.4 becomes 1 and -0.2 becomes 0. A volume given with a play is used as it is, without this
    // limit.
    volume_ = std::clamp(volume, 0.0, 1.0);
    for (const int channel : channels_) audio().setVolume(channel, volume_);
}

}  // namespace tolvo
