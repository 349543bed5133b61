#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "craft/craft_host.h"
#include "craft/craft_records.h"
#include "craft/spine_json.h"
#include "engine/display/group.h"

namespace tolvo::craft {

class CanvasManager;

/// What the fit figure is built from.
struct FigureRecord {
    BasePathInfo basePathInfo;
    /// Such as "penguins/course_penguin"; the painted figure's folder takes its last word.
    std::string roleName;
    /// The figure's skeleton export, `exportPath` + "skeleton.json".
    std::string roleJsonFile;
};

/// The outline colour of a place that waits for its piece.
inline constexpr std::string_view kPlaceTint = "4e4047";

/// One part of the fit figure, at its place in the figure. From the bottom up it holds the outline that marks the
/// place (for parts that have one) and the part's picture.
class FitPart : public Group {
public:
    /// The place, or empty for a part without an outline.
    Handle<DisplayObject> tiedEdge;
    /// The picture that shows the part: the drawn one, or the piece fitted in its stead.
    Handle<DisplayObject> tiedImage;
    std::string imagePath;
    std::string imageName;
    /// The picture's size as shown.
    double originalW = 0;
    double originalH = 0;
    /// The part's mask, full size: what painting stays inside.
    std::string teidMaskPath;
    /// A shadow that a screen may add; it is hidden, faded and moved with the part.
    Handle<DisplayObject> tiedShadow;
    /// The picture with its paint layer, once the part is painted.
    Handle<Group> tiedCanvasGroup;

    /// Where its piece is dropped: the outline, or for a part without one its hidden picture.
    DisplayObject* place() const { return tiedEdge ? tiedEdge.get() : tiedImage.get(); }
};

/// The group of the figure's parts, in draw order, and what painting and saving need of the figure.
class FitSkeleton : public Group {
public:
    std::unique_ptr<AnimatedSkeletonLayout> spineMsg;
    std::string roleName;
    /// The manager of the figure's paint, once painting has begun; its owner is the painting step.
    Handle<CanvasManager> canvasManager;

    const figures::SlotSettings& setting() const { return spineMsg->setting; }
    /// The parts, back to front.
    std::vector<FitPart*> parts() const;
};

/// A loose part, which the child places without cutting it first.
class LoosePart : public Group {
public:
    double originalW = 0;
    double originalH = 0;
};

/// The figure that the cut pieces are fitted into, built at `kScaleRatio` times its layout size from its skeleton
/// export: each part as a picture, and the parts to be placed also as a dark outline that marks where. Parts cut
/// from sheets, and those that come later, start as outlines alone.
class FitTogether : public Group {
public:
    static constexpr double kScatterTime = 500;

    /// Builds the figure in `parent`; its slides run in the host's registry. The screen places it.
    static FitTogether& create(Group& parent, CraftHost& host, FigureRecord info);

    FitTogether(CraftHost& host, FigureRecord info);

    const FigureRecord info;
    const double scaleRatio = kScaleRatio;
    const double shadowAlpha = 1;
    FitSkeleton& skeletonGroup;

    const figures::SlotSettings& setting() const { return skeletonGroup.setting(); }
    FitPart* findTargetByName(std::string_view name) const;

    /// Lays the loose parts out in `parent` the first time, and gives the same list each time.
    const std::vector<Handle<LoosePart>>& layout(Group& parent);
    /// Slides each piece to a random place on the bottom edge of the screen, wholly inside it as it shows.
    void startToFit(const std::vector<DisplayObject*>& pieces);
    /// Puts a fitted piece into its part: `first` at the bottom of the part and `second` above it. The part's
    /// picture becomes `second`, or `first` when that is all there is. Both keep their own position values.
    void fit(std::string_view name, DisplayObject& first, DisplayObject* second = nullptr);

    /// Shows the pictures of the parts with `key` in place of their outlines. `reveal` animates each picture and
    /// calls what it is given once done: the first gets `done`, the others nothing. Without such a part `done` runs
    /// at once.
    using Reveal = std::function<void(DisplayObject& picture, Callback done)>;
    void comeOut(std::string_view key, const Reveal& reveal, const Callback& done);

    /// Removes the figure.
    void clear() { removeSelf(); }

private:
    void build();
    FitPart& buildPart(const PartLayout& record);

    CraftHost& host_;
    std::map<std::string, Handle<FitPart>, std::less<>> objectsByName_;
    std::vector<Handle<LoosePart>> layoutObjects_;
    bool isLaidOut_ = false;
};

/// A whole number from `low` to `high`, or their middle where the range is empty (a piece wider than the
/// screen).
int scatterX(double low, double high);

}  // namespace tolvo::craft
