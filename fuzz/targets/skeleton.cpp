// "skeleton.json": read, and each animation played into the next.

#include "engine/skeleton/skeleton_group.h"
#include "engine/skeleton/skeleton_reader.h"
#include "fuzz/support/target.h"

namespace tolvo::fuzz {

Seeds seeds() {
    return bakedFiles({"assets/spine"}, "skeleton.json");
}

void run(std::string_view input) {
    SkeletonDataPtr data;
    // A refused input ends the run here, because data is still null and everything below
    // dereferences it.
    if (!isAccepted([&] { data = std::make_shared<SkeletonData>(readSkeleton(input, "input")); })) return;

    auto& figure = stage().add<SkeletonGroup>(data);
    figure.makeParts([](SkeletonGroup& group, const Slot&, const SlotAttachment&) { return &group.add<Group>(); });
    figure.state.onEvent = [](int, const SkeletonEvent&) {};
    for (const Animation& animation : data->animations) {
        // The successor is the first animation throughout, so the first one is also mixed into
        // itself.
        const std::string& next = data->animations.front().name;
        figure.state.setMix(animation.name, next, 0.2);
        figure.state.setAnimation(0, animation.name, true);
        figure.state.addAnimation(0, next, false, 0);
        figure.state.setAnimation(1, animation.name, true);
        // The steps add up to 3.616 seconds, well past the 0.2 second mix, and begin with one in
        // which no time passes. The figure is not reset between animations, so each starts from
        // the state that the last one left.
        for (const double seconds : {0.0, 0.016, 0.1, 0.5, 3.0}) figure.advance(seconds);
    }
}

}  // namespace tolvo::fuzz
