/*
 * Turns a motion and the cut-out drawing into one JSON document of bones, slots, attachments and
 * animations. Bones are written first, then a slot and an attachment for each part, in the
 * cutout's order from back to front, and then the animations. The motion's pivots and moves are in
 * viewBox coordinates and go through the cutout's scale. The sources have y down and angles
 * clockwise, and both signs are turned on the way out. Names that the motion and the drawing do
 * not share are caught as they are looked up.
 */
#include "tools/baker/figures/skeleton_json.h"

#include <nlohmann/json.hpp>

namespace tolvo::baker {
namespace {

using nlohmann::json;

constexpr const char* kRoot = "root";

/// The control points of a Bézier curve that follows a sine from rest, to rest, or both.
constexpr double kCurveX = 0.36;
// With rest at both ends the curve is 0.36, 0, 0.64, 1. An end in motion moves its y inwards, to
// 0.56 at the start or 0.44 at the end.
constexpr double kCurveYInMotion = 0.56;

/// Three decimals keep the file readable.
double rounded(double value) {
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise be written as -0.0.
    return std::round(value * 1000) / 1000 + 0.0;
}

json pointJson(Vec2 onScreen) {
    return {{"x", rounded(onScreen.x)}, {"y", rounded(-onScreen.y)}};
}

std::string slotOf(const std::string& part) {
    return "name_" + part;
}

std::string colourOf(double opacity) {
    // The colour stays white and only the last two digits carry opacity: 0.5 gives 127.5, rounded
    // to 128, and so ffffff80.
    return fmt::format("ffffff{:02x}", std::lround(opacity * 255));
}

json bonesJson(const Motion& motion, const Cutout& cutout) {
    json bones = json::array({{{"name", kRoot}}});
    for (const Bone& bone : motion.bones) {
        for (const std::string& part : bone.parts) bone.place.require(cutout.find(part), "no part '{}'", part);
        const Bone* parent = motion.findBone(bone.parent);
        // A bone's place is relative to its parent's pivot, or to the viewBox's centre, where the
        // root stands. With a scale of 0.5, a pivot 20 to the right of its parent's is written as
        // x 10.
        json entry = pointJson(cutout.place(bone.pivot) - (parent ? cutout.place(parent->pivot) : Vec2{}));
        entry.update({{"name", bone.name}, {"parent", parent ? parent->name : kRoot}});
        bones.push_back(entry);
    }
    return bones;
}

/// A hidden part has no attachment, so it does not widen the figure's bounds, and is clear, so that it fades in
/// while one animation mixes into the next.
void addPart(json& document, const Part& part, const Bone& bone, const Cutout& cutout) {
    json slot{{"name", slotOf(part.name)}, {"bone", bone.name}};
    slot.update(part.isHidden ? json{{"color", colourOf(0)}} : json{{"attachment", part.name}});
    document["slots"].push_back(slot);
    // An attachment hangs from its bone, so its centre is measured from the pivot and not from the
    // figure's centre.
    json attachment = pointJson(part.box.center() - cutout.place(bone.pivot));
    attachment.update({{"width", rounded(part.box.width())}, {"height", rounded(part.box.height())}});
    document["skins"]["default"][slotOf(part.name)][part.name] = attachment;
}

json valueJson(Channel channel, Vec2 value, const Cutout& cutout) {
    if (channel == Channel::Turn) return {{"angle", rounded(-value.x)}};
    // A move is a step, not a place, so it is scaled without taking off the centre.
    if (channel == Channel::Move) return pointJson(cutout.toUnits(value));
    if (channel == Channel::Scale) return {{"x", value.x}, {"y", value.y}};
    return {{"color", colourOf(value.x)}};
}

json keysJson(Channel channel, const Timeline& timeline, const Cutout& cutout) {
    json keys = json::array();
    for (const Key& key : timeline.keys) {
        json& entry = keys.emplace_back(valueJson(channel, key.value, cutout));
        entry["time"] = rounded(key.time);
        if (!key.leavesAtRest && !key.arrivesAtRest) continue;
        entry["curve"] = {kCurveX, key.leavesAtRest ? 0 : kCurveYInMotion, rounded(1 - kCurveX),
                          key.arrivesAtRest ? 1 : rounded(1 - kCurveYInMotion)};
    }
    return keys;
}

json animationJson(const Animation& animation, const Motion& motion, const Cutout& cutout) {
    // A still key on the root gives even a resting animation its length.
    json result{{"bones", {{kRoot, {{"rotate", json::array({{{"time", animation.seconds}}})}}}}}};
    for (const std::string& part : animation.shown) {
        animation.place.require(cutout.find(part) && cutout.find(part)->isHidden, "no hidden part '{}' to show", part);
        // The slot is clear at rest, so attaching the part is not enough: its colour must be made
        // opaque too.
        result["slots"][slotOf(part)] = {{"attachment", json::array({{{"name", part}}})},
                                         {"color", json::array({{{"color", colourOf(1)}}})}};
    }
    for (const auto& [target, timeline] : animation.timelines) {
        const auto& [name, channel] = target;
        if (channel == Channel::Fade) {
            timeline.place.require(cutout.find(name), "no part '{}'", name);
            // Replaces the steady opaque colour that a shown part was given above, so the shown
            // parts must be written before the timelines.
            result["slots"][slotOf(name)]["color"] = keysJson(channel, timeline, cutout);
        } else {
            timeline.place.require(motion.findBone(name), "no bone '{}'", name);
            const char* kind = channel == Channel::Turn ? "rotate" : channel == Channel::Move ? "translate" : "scale";
            result["bones"][name][kind] = keysJson(channel, timeline, cutout);
        }
    }
    for (const auto& [time, name] : animation.events) result["events"].push_back({{"time", time}, {"name", name}});
    return result;
}

}  // namespace

json skeletonJson(const Motion& motion, const Cutout& cutout) {
    json document{{"bones", bonesJson(motion, cutout)}};
    for (const Part& part : cutout.parts) {
        const Bone* bone = motion.carrierOf(part.name);
        Place{motion.drawing}.require(bone != nullptr, "no bone carries the part '{}'", part.name);
        addPart(document, part, *bone, cutout);
    }
    for (const Animation& animation : motion.animations) {
        json& entry = document["animations"][animation.name];
        // Looking up a new name makes a null entry, while a finished animation is an object, so
        // anything but null means that the name was used before.
        animation.place.require(entry.is_null(), "there is an animation '{}' already", animation.name);
        entry = animationJson(animation, motion, cutout);
    }
    return document;
}

}  // namespace tolvo::baker
