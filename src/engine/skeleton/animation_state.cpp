/*
 * Plays animations on numbered tracks and sets the blended pose on a skeleton. A track has layers,
 * oldest first and the newest last, and a queue of entries still to begin. Each advance starts a
 * queued entry that is due, moves the layers' time, poses the skeleton, and only then sends the
 * events and completions it gathered, so that a callback may change the tracks without disturbing
 * the loop over them.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <set>

namespace tolvo {
namespace {

/// Allows for the rounding in a sum of frames.
constexpr double kRounding = 1e-9;
/// Bounds the work that a very short loop makes of one step.
constexpr int kMaxPassesAStep = 16;

KeyedValue blend(KeyedProperty property, KeyedValue from, const KeyedValue& to, double weight) {
    // An attachment cannot be part one and part another, so it changes as soon as the new layer
    // has weight.
    if (property == KeyedProperty::Attachment) return weight > 0 ? to : from;
    // Takes the shorter way round: from 350 to 10, the start becomes -10, and the turn is 20
    // degrees instead of 340.
    if (property == KeyedProperty::Rotation) from[0] = to[0] + std::remainder(from[0] - to[0], 360);
    return lerp(from, to, weight);
}

}  // namespace

void AnimationState::setMix(std::string_view from, std::string_view to, double seconds) {
    // The pair is ordered, so the way back needs a mix of its own.
    mixes_[{&skeleton_.data().animation(from), &skeleton_.data().animation(to)}] = seconds;
}

AnimationState::EntryPtr AnimationState::newEntry(std::string_view name, bool loops) const {
    return std::make_shared<TrackEntry>(TrackEntry{.animation = skeleton_.data().animation(name), .loops = loops});
}

TrackEntry& AnimationState::setAnimation(int track, std::string_view name, bool loops) {
    const EntryPtr entry = newEntry(name, loops);
    tracks_[track].queue.clear();
    begin(tracks_[track], entry);
    return *entry;
}

TrackEntry& AnimationState::addAnimation(int track, std::string_view name, bool loops, double delay) {
    const EntryPtr entry = newEntry(name, loops);
    tracks_[track].queue.push_back({entry, delay});
    beginQueued(tracks_[track], 0);
    return *entry;
}

TrackEntry* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    if (found == tracks_.end() || found->second.layers.empty()) return nullptr;
    const Layer& layer = found->second.layers.back();
    return layer.hasEnded ? nullptr : layer.entry.get();
}

void AnimationState::begin(Track& track, EntryPtr entry) const {
    // One that was never shown leaves nothing to blend from.
    if (!track.layers.empty() && track.layers.back().age == 0) track.layers.pop_back();
    double mixTime = 0;
    if (!track.layers.empty()) {
        const auto mix = mixes_.find({&track.layers.back().entry->animation, &entry->animation});
        if (mix != mixes_.end()) mixTime = mix->second;
    }
    track.layers.push_back({.entry = std::move(entry), .mixTime = mixTime});
}

void AnimationState::beginQueued(Track& track, double seconds) const {
    if (track.queue.empty()) return;
    const Layer* before = track.layers.empty() ? nullptr : &track.layers.back();
    if (before && !before->firstEnd) return;
    // The delay counts from the end of the first pass, even for a loop: at age 1.5, with that end
    // at 1.2, 0.3 has been waited. On an empty track it counts idleTime, which grows only while an
    // entry is queued.
    const double waited = before ? before->age - *before->firstEnd : track.idleTime;
    if (!before) track.idleTime += seconds;
    if (waited + kRounding < track.queue.front().delay) return;
    begin(track, std::move(track.queue.front().entry));
    track.queue.pop_front();
}

void AnimationState::advance(double seconds) {
    std::vector<Notice> notices;
    for (auto& [index, track] : tracks_) {
        beginQueued(track, seconds);
        if (track.layers.empty()) continue;
        // Read before playing, so that the step in which an animation ends still sets its last
        // pose.
        const bool hadEnded = track.layers.back().hasEnded;
        for (Layer& layer : track.layers) {
            // Older layers go on moving while they are mixed out, but send nothing.
            play(layer, seconds, index, &layer == &track.layers.back() ? &notices : nullptr);
        }
        if (track.layers.size() > 1) {
            poseMixed(track);
        } else if (!hadEnded) {
            pose(*track.layers.back().entry);
        }
    }
    for (const Notice& notice : notices) send(notice);
}

void AnimationState::play(Layer& layer, double seconds, int track, std::vector<Notice>* notices) {
    TrackEntry& entry = *layer.entry;
    const double duration = entry.animation.duration;
    const auto note = [&](const SkeletonEvent* event) {
        if (notices) notices->push_back({track, layer.entry, event});
    };

    layer.age += seconds;
    double left = std::max(0.0, seconds * entry.timeScale);
    for (int pass = 0; pass < kMaxPassesAStep && !layer.hasEnded; ++pass) {
        const double from = entry.time;
        const bool reachesEnd = from + left + kRounding >= duration;
        entry.time = reachesEnd ? duration : from + left;
        for (const SkeletonEvent& event : entry.animation.events) {
            // An event on the border of two steps is sent once, by the step that reaches it;
            // isAtStart lets in one at time 0.
            if ((layer.isAtStart || event.time > from) && event.time <= entry.time) note(&event);
        }
        layer.isAtStart = reachesEnd;
        if (!reachesEnd) return;

        note(nullptr);
        if (!layer.firstEnd) layer.firstEnd = layer.age;
        layer.hasEnded = !entry.loops;
        // A loop of no length would use up none of the time left, so it makes one pass a step.
        if (layer.hasEnded || duration == 0) return;
        // With a duration of 1, a step of 0.3 from 0.9 leaves 0.2 for the next pass.
        left = std::max(0.0, left - (duration - from));
        entry.time = 0;
    }
}

void AnimationState::pose(const TrackEntry& entry) {
    for (const Timeline& timeline : entry.animation.timelines) {
        if (const auto value = timeline.sample(entry.time)) skeleton_.set(timeline.target, *value);
    }
}

void AnimationState::poseMixed(Track& track) {
    std::set<KeyedTarget> targets;
    for (const Layer& layer : track.layers) {
        for (const Timeline& timeline : layer.entry->animation.timelines) targets.insert(timeline.target);
    }
    for (const KeyedTarget target : targets) {
        const KeyedValue setup = skeleton_.data().setupValue(target);
        KeyedValue value = setup;
        for (const Layer& layer : track.layers) {
            // A layer that does not move the target draws it towards the setup value: an angle of
            // 40 over a setup of 0 becomes 30 at a weight of 0.25.
            const KeyedValue own = layer.entry->animation.sample(target, layer.entry->time).value_or(setup);
            value = blend(target.property, value, own, layer.weight());
        }
        skeleton_.set(target, value);
    }
    // A layer at full weight hides those before it for good.
    const auto full = std::find_if(track.layers.rbegin(), track.layers.rend(),
                                   [](const Layer& layer) { return layer.weight() == 1; });
    // base() is one past the layer found, so std::prev makes that layer the first one kept.
    // Targets that only the erased layers moved have just been set to their setup values, so pose
    // can leave them alone from now on.
    if (full != track.layers.rend()) track.layers.erase(track.layers.begin(), std::prev(full.base()));
}

void AnimationState::send(const Notice& notice) {
    // An earlier callback may have replaced the entry, cleared its track or removed the figure.
    const auto track = tracks_.find(notice.track);
    if (!owner_.isAlive() || track == tracks_.end() || track->second.layers.empty()) return;
    // Compared by entry, not by animation: setting the same one again drops what its earlier run
    // had still to send.
    if (track->second.layers.back().entry != notice.entry) return;
    // Copies, since a callback may replace itself.
    if (notice.event) {
        if (const auto listener = onEvent) guarded([&] { listener(notice.track, *notice.event); });
    } else if (const Callback onComplete = notice.entry->onComplete) {
        guarded(onComplete);
    }
}

}  // namespace tolvo
