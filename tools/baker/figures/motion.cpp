/*
 * Reads a figure's motion source line by line into bones and animations. A line that is neither a
 * drawing, a bone nor an animation belongs to the animation last opened. Each movement line is
 * turned into keys and appended to the timeline of its target and channel, so movements of one
 * timeline must be written in order of time. Once all lines are read, the timelines are padded to
 * span their whole animation. Names of parts and of moved bones are not checked against the
 * drawing here.
 */
#include "tools/baker/figures/motion.h"

#include <algorithm>

namespace tolvo::baker {
namespace {

constexpr std::size_t kFirstValue = 2;  ///< after the keyword and its target

Channel channelOf(const Line& line) {
    if (line.keyword() == "turn") return Channel::Turn;
    if (line.keyword() == "move") return Channel::Move;
    if (line.keyword() == "scale") return Channel::Scale;
    line.require(line.keyword() == "fade", "unknown keyword '{}'", line.keyword());
    return Channel::Fade;
}

Vec2 valueOf(const Line& line, Channel channel, const std::string& word) {
    // A scale may be one number for both directions or a pair: "2" gives (2, 2), while "2,0.5" is
    // read as a point.
    if (channel == Channel::Move || (channel == Channel::Scale && word.find(',') != std::string::npos)) {
        return line.toPoint(word);
    }
    const double number = line.toNumber(word);
    line.require(channel != Channel::Fade || (number >= 0 && number <= 1), "an opacity lies between 0 and 1");
    return {number, channel == Channel::Scale ? number : 0};
}

/// The line's values, with their repeats written out.
std::vector<Vec2> valuesOf(const Line& line, Channel channel) {
    line.require(line.words.size() >= kFirstValue + 2, "a movement needs at least two values");
    const double repeats = line.number("repeat", 1);
    line.require(repeats >= 1 && repeats == std::floor(repeats), "repeat is a whole number from 1");
    std::vector<Vec2> values{valueOf(line, channel, line.word(kFirstValue))};
    // The first value is written once and each round adds the rest, so "0 10 0" with repeat=2
    // becomes 0, 10, 0, 10, 0.
    for (int round = 0; round < repeats; ++round) {
        // Holds trivially in the first round, when there is only one value, so a movement without
        // repeats may end anywhere.
        line.require(values.back() == values.front(), "a repeated movement must end where it began");
        for (std::size_t i = kFirstValue + 1; i < line.words.size(); ++i) {
            values.push_back(valueOf(line, channel, line.word(i)));
        }
    }
    return values;
}

/// A swing slows down where it turns back, and keeps its speed through a value that it only passes.
bool restsAt(const std::vector<Vec2>& values, std::size_t index, bool isLoop) {
    const std::size_t last = values.size() - 1;
    if (!isLoop && (index == 0 || index == last)) return true;
    // In a loop the first and last values are the same pose, so the neighbour beyond either end is
    // found at the other end, skipping the duplicate.
    const Vec2 before = values[index == 0 ? last - 1 : index - 1];
    const Vec2 after = values[index == last ? 1 : index + 1];
    // The product of the step in and the step out is negative where the movement turns back and
    // zero where a step stands still. For 0, 10, 0 it is -100 at the 10, which rests; for 0, 5, 10
    // it is 25 at the 5, which is passed at speed.
    return dot(values[index] - before, after - values[index]) <= 0;
}

void addMovement(Animation& animation, const Line& line) {
    const Channel channel = channelOf(line);
    line.allowOptions({"during", "repeat", "ease"});
    const auto [from, to] = line.has("during") ? line.toPoint(line.option("during")) : Vec2{0, animation.seconds};
    line.require(from >= 0 && from < to && to <= animation.seconds, "during must lie within the animation");
    const std::string ease = line.option("ease");
    line.require(ease.empty() || ease == "linear" || ease == "in" || ease == "out", "ease is linear, in or out");
    const std::vector<Vec2> values = valuesOf(line, channel);
    // Only a movement that fills the whole animation can run on smoothly from its end into its
    // beginning.
    const bool isLoop = !line.has("during") && values.front() == values.back();

    // A later line for the same target and channel continues the existing timeline, which keeps
    // the place of its first line.
    Timeline& timeline = animation.timelines.try_emplace({line.word(1), channel}, Timeline{line}).first->second;
    std::vector<Key>& keys = timeline.keys;
    line.require(keys.empty() || keys.back().time <= from, "this overlaps an earlier movement of {}", line.word(1));
    // Where two movements touch, one key must serve for both. The later movement's first value
    // takes over, so the earlier one now runs towards that.
    if (!keys.empty() && keys.back().time == from) keys.pop_back();
    const std::size_t last = values.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // Values are spread evenly: five of them from 1 to 3 seconds fall at 1, 1.5, 2, 2.5 and 3.
        // A named ease applies to every step, and "linear" matches neither comparison, so it rests
        // at neither end.
        keys.push_back({.time = std::lerp(from, to, static_cast<double>(i) / static_cast<double>(last)),
                        .value = values[i],
                        .leavesAtRest = ease.empty() ? restsAt(values, i, isLoop) : ease == "in",
                        .arrivesAtRest = ease.empty() ? restsAt(values, i + 1, isLoop) : ease == "out"});
    }
    // The last key keeps the default rests, so a gap before the next movement is crossed with a
    // slow start and a slow end.
    keys.push_back({to, values.back()});
}

void addStep(Animation& animation, const Line& line) {
    if (line.keyword() == "show") {
        animation.shown.insert(line.words.begin() + 1, line.words.end());
    } else if (line.keyword() == "event") {
        line.require(line.number(2) >= 0 && line.number(2) <= animation.seconds, "the event is outside the animation");
        animation.events.emplace(line.number(2), line.word(1));
    } else {
        addMovement(animation, line);
    }
}

void addBone(Motion& motion, const Line& line) {
    line.allowOptions({"parent", "parts"});
    Bone bone{line, line.word(1), line.option("parent"), line.toPoint(line.word(2))};
    if (line.has("parts")) bone.parts = split(line.option("parts"), ',');
    line.require(motion.findBone(bone.name) == nullptr, "there is a bone '{}' already", bone.name);
    // Checked before the bone is added, so a bone cannot be its own parent, and parents come first
    // without any cycle.
    line.require(bone.parent.empty() || motion.findBone(bone.parent), "no bone '{}' above this line", bone.parent);
    motion.bones.push_back(std::move(bone));
}

/// Holds each timeline's first and last value out to the ends of the animation, which gives it its length.
void padTimelines(Animation& animation) {
    for (auto& [target, timeline] : animation.timelines) {
        // There is at least one key to look at, since addMovement makes a timeline and fills it
        // with two or more.
        std::vector<Key>& keys = timeline.keys;
        if (keys.front().time > 0) keys.insert(keys.begin(), Key{0, keys.front().value});
        if (keys.back().time < animation.seconds) keys.push_back({animation.seconds, keys.back().value});
    }
}

}  // namespace

const Bone* Motion::findBone(const std::string& name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? nullptr : &*found;
}

const Bone* Motion::carrierOf(const std::string& part) const {
    // A bone that lists the part wins over a bone that has the part's name. Null if there is
    // neither.
    for (const Bone& bone : bones) {
        if (std::ranges::count(bone.parts, part) > 0) return &bone;
    }
    return findBone(part);
}

Motion readMotion(Content& content, const std::string& file) {
    Motion motion;
    for (const Line& line : content.lines(file)) {
        if (line.keyword() == "drawing") {
            motion.drawing = line.word(1);
            line.require(content.exists(motion.drawing), "there is no content/{}", motion.drawing);
        } else if (line.keyword() == "bone") {
            addBone(motion, line);
        } else if (line.keyword() == "animation") {
            line.require(line.number(2) > 0, "an animation needs a length in seconds");
            motion.animations.push_back({line, line.word(1), line.number(2)});
        } else {
            line.require(!motion.animations.empty(), "'{}' stands outside any animation", line.keyword());
            addStep(motion.animations.back(), line);
        }
    }
    Place{file}.require(!motion.drawing.empty(), "the figure needs a drawing");
    // Padding has to wait for the last line: a key at the animation's end would make any later
    // movement of that timeline seem to overlap.
    for (Animation& animation : motion.animations) padTimelines(animation);
    return motion;
}

}  // namespace tolvo::baker
