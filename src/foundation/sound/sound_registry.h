#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/sound/sound_handle.h"

namespace tolvo {

struct SoundOptions {
    std::optional<double> volume;
    std::optional<double> duration;  ///< Milliseconds after which it is stopped.
    int channel = 0;                 ///< 0 for a free one.
    int loops = 0;                   ///< Repeats after the first time, or `kLoopForever`.
    double fadein = 0;               ///< Milliseconds.
    SoundCallback callback;          ///< Runs when the sound completes or is stopped.
};

struct SoundRecord {
    SoundPtr handle;  ///< Null while it is deferred.
    FilePath path;    ///< Where a deferred one is loaded from.
    SoundHandle lastPlay;
};

/// The loaded sounds, one record for each file.
class SoundRegistry {
public:
    enum class Loading { Now, Deferred };

    /// With `channels` it plays only on those; without, on whichever is free.
    explicit SoundRegistry(std::vector<int> channels = {}) : channels_(std::move(channels)) {}

    /// While false, nothing is played.
    bool enabled = true;

    /// Both replace the record under `name`. A replaced sound that is playing plays on.
    void add(SoundPtr handle, const std::string& name);
    void add(const FilePath& path, const std::string& name, Loading loading = Loading::Now);
    const SoundRecord* get(const std::string& name) const;
    /// Stops the record's last play and lets its sound go.
    void remove(const std::string& name);
    void removeAll();
    void destroy() { removeAll(); }

    /// Gives the channel, or 0 when the mixer refuses. Gives nothing without a record, while it is not enabled,
    /// and when all of its own channels are busy.
    std::optional<int> play(const std::string& name, SoundOptions options = {});
    /// 0 when all are busy.
    int findFreeChannel() const;

    /// These act on the record's last play.
    void stop(const std::string& name);
    void clearChannel(const std::string& name);
    void pause(const std::string& name) const;
    void resume(const std::string& name) const;

    /// Stops its own channels.
    void stopAll() const;
    /// Sets the volume of its own channels, and of plays that name none.
    void setVolume(double volume);
    double getVolume() const { return volume_; }

private:
    std::map<std::string, SoundRecord> sounds_;
    std::vector<int> channels_;
    double volume_ = 1;
};

}  // namespace tolvo
