/*
 * Loads a skeleton, plays its animations on numbered tracks and finds its parts by the settings in
 * their slot names. The part queries go through `partsWhere`, which walks the children and leaves
 * the choice to a test on the part's unique name. That name is also the key into `setting`, which
 * links a displayed part to its settings.
 */
#include "figures/skeleton_figure.h"

namespace tolvo::figures {

// The base class loads the skeleton first, so its slots are there when `setting` is built from
// them.
SkeletonFigure::SkeletonFigure(const std::string& jsonPath)
    : SkeletonGroup(skeletons().load({jsonPath})), setting(skeleton.slots()) {}

void SkeletonFigure::setAnimationMixed(const std::vector<std::string>& names, double mix) {
    for (const std::string& from : names) {
        // A mix has a direction, so each ordered pair is set: "run" and "stop" make four, with run
        // to run and stop to stop among them.
        for (const std::string& to : names) state.setMix(from, to, mix);
    }
}

void SkeletonFigure::mixAll() {
    std::vector<std::string> names;
    for (const Animation& animation : skeleton.data().animations) names.push_back(animation.name);
    setAnimationMixed(names);
}

TrackEntry& SkeletonFigure::setAnimationByName(int track, std::string_view animation, bool loops, Callback onComplete) {
    TrackEntry& entry = state.setAnimation(track, animation, loops);
    entry.onComplete = std::move(onComplete);
    return entry;
}

TrackEntry& SkeletonFigure::addAnimationByName(int track, std::string_view animation, bool loops, double delay,
                                               Callback onComplete) {
    TrackEntry& entry = state.addAnimation(track, animation, loops, delay);
    entry.onComplete = std::move(onComplete);
    return entry;
}

std::optional<std::string> SkeletonFigure::getCurrentAnimationName(int track) const {
    const TrackEntry* entry = state.current(track);
    return entry ? std::optional(entry->animation.name) : std::nullopt;
}

void SkeletonFigure::setToSetupPose() {
    skeleton.setToSetupPose();
    placeParts();
}

std::vector<FigurePart*> SkeletonFigure::partsWhere(const std::function<bool(const std::string&)>& test) const {
    std::vector<FigurePart*> found;
    for (const auto& child : childList()) {
        // Children that are not figure parts are passed over.
        auto* part = dynamic_cast<FigurePart*>(child.get());
        if (part && test(part->name)) found.push_back(part);
    }
    return found;
}

std::vector<FigurePart*> SkeletonFigure::parts() const {
    return partsWhere([](const std::string&) { return true; });
}

std::vector<FigurePart*> SkeletonFigure::objectsByKey(std::string_view key) const {
    return partsWhere([&](const std::string& part) { return setting.equalWithCondition(part, key); });
}

std::vector<FigurePart*> SkeletonFigure::objectsByKeyValue(std::string_view key, std::string_view value) const {
    return partsWhere([&](const std::string& part) { return setting.equalTo(part, key, value); });
}

FigurePart* SkeletonFigure::objectByUniqueName(std::string_view uniqueName) const {
    const std::vector<FigurePart*> found = partsWhere([&](const std::string& part) { return part == uniqueName; });
    // Should several parts share the name, the first among the children wins.
    return found.empty() ? nullptr : found.front();
}

std::vector<FigurePart*> SkeletonFigure::getBinding() const {
    // A part without settings counts too, since `equalTo` is false for a missing key. Only the
    // exact value "1" shuts a part out, so one with "wheel_2" stays in.
    return partsWhere([this](const std::string& part) {
        return !setting.equalTo(part, "body", "1") && !setting.equalTo(part, "wheel", "1");
    });
}

}  // namespace tolvo::figures
