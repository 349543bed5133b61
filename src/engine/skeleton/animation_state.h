#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/event.h"
#include "engine/skeleton/skeleton.h"

namespace tolvo {

using SkeletonEventListener = std::function<void(int track, const SkeletonEvent&)>;

/// One playing of an animation on a track. Set it up when it is returned; do not keep it.
struct TrackEntry {
    const Animation& animation;
    bool loops = false;
    double timeScale = 1;
    /// At the end of the animation, and of every loop.
    Callback onComplete;
    /// Seconds into the present pass.
    double time = 0;
};

/// Plays animations on a skeleton: tracks, mixing, queueing and events. Times are seconds. A name that the
/// skeleton lacks throws.
class AnimationState {
public:
    /// No callback runs once `owner` has ended. The skeleton must outlast the state.
    AnimationState(Skeleton& skeleton, Lifetime owner) : skeleton_(skeleton), owner_(std::move(owner)) {}

    /// Hears the events of every track.
    SkeletonEventListener onEvent;

    /// How long `from` blends into `to` when that follows it on a track; 0 unless set.
    void setMix(std::string_view from, std::string_view to, double seconds);

    /// Plays it now, in place of what plays and waits on the track.
    TrackEntry& setAnimation(int track, std::string_view name, bool loops);
    /// Plays it `delay` after the one before it has first reached its end.
    TrackEntry& addAnimation(int track, std::string_view name, bool loops, double delay);
    /// Null once an animation that does not loop has ended.
    TrackEntry* current(int track) const;
    /// Leaves the pose as it is.
    void clearTrack(int track) { tracks_.erase(track); }

    /// Moves every track on and poses the skeleton; then the callbacks run, and may do anything.
    void advance(double seconds);

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    /// An entry with a say in the pose.
    struct Layer {
        EntryPtr entry;
        double mixTime = 0;
        double age = 0;
        /// Whether the events at time 0 of this pass are still to come.
        bool isAtStart = true;
        bool hasEnded = false;
        /// The age at which it first reached its end.
        std::optional<double> firstEnd;

        double weight() const { return age < mixTime ? age / mixTime : 1; }
    };

    struct Queued {
        EntryPtr entry;
        double delay = 0;
    };

    struct Track {
        /// The last is the present one; those before it are fading out.
        std::vector<Layer> layers;
        std::deque<Queued> queue;
        /// How long a queue has waited on an empty track.
        double idleTime = 0;
    };

    /// An event, or without one the end of a pass.
    struct Notice {
        int track = 0;
        EntryPtr entry;
        const SkeletonEvent* event = nullptr;
    };

    EntryPtr newEntry(std::string_view name, bool loops) const;
    void begin(Track& track, EntryPtr entry) const;
    void beginQueued(Track& track, double seconds) const;
    static void play(Layer& layer, double seconds, int track, std::vector<Notice>* notices);
    void pose(const TrackEntry& entry);
    void poseMixed(Track& track);
    void send(const Notice& notice);

    Skeleton& skeleton_;
    Lifetime owner_;
    std::map<int, Track> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, double> mixes_;
};

}  // namespace tolvo
