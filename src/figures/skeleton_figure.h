#pragma once

#include <vector>

#include "engine/skeleton/skeleton_group.h"
#include "figures/figure_paths.h"
#include "figures/load_setting.h"

namespace tolvo::figures {

class FigureFactory;

/// Seconds over which one animation blends into the next.
inline constexpr double kDefaultMix = 0.2;

/// One part of a figure. Its `name` is the unique name from its slot.
class FigurePart : public Group {
public:
    /// The attachment's name.
    std::string imageName;
    /// The file or sheet of its picture.
    std::string imagePath;
    /// Each may be empty.
    Handle<DisplayObject> tiedImage;
    Handle<DisplayObject> tiedShadow;
};

/// One loaded skeleton with its parts. A FigureFactory moves it.
class SkeletonFigure : public SkeletonGroup {
public:
    /// Without parts until `makeParts`. Throws an Error that names a missing or damaged file.
    explicit SkeletonFigure(const std::string& jsonPath);

    SlotSettings setting;
    /// What the loader made it from.
    FigurePaths paths;

    /// Lets each of the animations blend into each, itself included.
    void setAnimationMixed(const std::vector<std::string>& names, double mix = kDefaultMix);
    void mixAll();
    /// `onComplete` runs at the end of every pass.
    TrackEntry& setAnimationByName(int track, std::string_view animation, bool loops, Callback onComplete = {});
    TrackEntry& addAnimationByName(int track, std::string_view animation, bool loops, double delay,
                                   Callback onComplete = {});
    TrackEntry* getCurrentAnimation(int track) const { return state.current(track); }
    std::optional<std::string> getCurrentAnimationName(int track) const;
    /// The figure has one listener, for the events of all its tracks.
    void addSpineEventListener(SkeletonEventListener listener) { state.onEvent = std::move(listener); }
    void clearTrack(int track) { state.clearTrack(track); }
    void setToSetupPose();
    void spineUpdate(double ms) { advance(ms / 1000); }
    Bone* findBone(std::string_view bone) { return skeleton.findBone(bone); }

    const SlotSettings& getTagInfo() const { return setting; }
    /// Back to front. Not to be kept.
    std::vector<FigurePart*> parts() const;
    std::vector<FigurePart*> objectsByKey(std::string_view key) const;
    std::vector<FigurePart*> objectsByKeyValue(std::string_view key, std::string_view value) const;
    /// Null for an unknown name.
    FigurePart* objectByUniqueName(std::string_view uniqueName) const;

    /// Of a figure that is a car: its body, its wheels, and all the other parts.
    std::vector<FigurePart*> getBody() const { return objectsByKeyValue("body", "1"); }
    std::vector<FigurePart*> getWheels() const { return objectsByKeyValue("wheel", "1"); }
    std::vector<FigurePart*> getBinding() const;

private:
    friend class FigureFactory;

    std::vector<FigurePart*> partsWhere(const std::function<bool(const std::string& uniqueName)>& test) const;

    Handle<FigureFactory> manager_;
};

}  // namespace tolvo::figures
