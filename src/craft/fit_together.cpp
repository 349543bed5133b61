/*
 * Builds a figure with one part for each layout record it keeps, and lets pieces be taken off it,
 * scattered along the bottom of the screen and put back. `layout` lifts the movable pictures out
 * into loose groups, `startToFit` sends pieces to random places, `fit` puts a piece into its part
 * as the part's picture, and `comeOut` reveals the pictures of parts chosen by a setting. Names
 * tie the steps together: `startToFit` passes over a piece that does not bear the name of a part.
 */
#include "craft/fit_together.h"

#include <cmath>

#include "craft/cut_layout.h"
#include "engine/core/random.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/log/logger.h"

namespace tolvo::craft {
namespace {

/// The `hide` values of parts that the fit figure leaves out.
bool isLeftOut(const figures::SlotSettings& setting, std::string_view part) {
    for (const std::string_view value : {"1", "2", "3", "4"}) {
        // A match on one value is enough to keep the part out of the figure, and
        // `findTargetByName` then gives null for it.
        if (setting.equalTo(part, "hide", value)) return true;
    }
    return false;
}

bool has(const figures::SlotSettings& setting, std::string_view part, std::string_view key) {
    return setting.equalWithCondition(part, key);
}

}  // namespace

int scatterX(double low, double high) {
    // Truncation goes towards zero: 3.7 becomes 3 and -3.7 becomes -3.
    const auto lowest = static_cast<int>(std::trunc(low));
    const auto highest = static_cast<int>(std::trunc(high));
    // A piece wider than the room it has turns the range round; the middle is used then, so 30 and
    // 10 give 20.
    if (lowest > highest) return static_cast<int>(std::lround((low + high) / 2));
    return rng().integer(lowest, highest);
}

std::vector<FitPart*> FitSkeleton::parts() const {
    std::vector<FitPart*> parts;
    for (DisplayObject* child : children()) {
        if (auto* part = dynamic_cast<FitPart*>(child)) parts.push_back(part);
    }
    return parts;
}

FitTogether& FitTogether::create(Group& parent, CraftHost& host, FigureRecord info) {
    auto& figure = parent.add<FitTogether>(host, std::move(info));
    figure.build();
    return figure;
}

FitTogether::FitTogether(CraftHost& host, FigureRecord info)
    : info(std::move(info)), skeletonGroup(add<FitSkeleton>()), host_(host) {}

void FitTogether::build() {
    // The file is not read until `layout`, so this check makes an empty path fail at creation and
    // not later.
    require(!info.roleJsonFile.empty(), "a fit figure needs its figure record");
    skeletonGroup.spineMsg = std::make_unique<AnimatedSkeletonLayout>(
        spine_object::decode(info.basePathInfo.exportPath + "skeleton.json", lifetime()));
    skeletonGroup.roleName = info.roleName;
    for (const PartLayout& record : skeletonGroup.spineMsg->images) {
        if (isLeftOut(setting(), record.name)) continue;
        FitPart& part = buildPart(record);
        objectsByName_[record.name] = part;
    }
}

FitPart& FitTogether::buildPart(const PartLayout& record) {
    const BasePathInfo& paths = info.basePathInfo;
    const figures::SlotSettings& slots = setting();
    FitPart& part = skeletonGroup.add<FitPart>();

    std::string picturePath = paths.imageHdPath + record.imageName + ".png";
    double pictureScale = 1;
    // When the full-size picture is not listed, the one from `imagePath` is enlarged by
    // `scaleRatio`, so the part's original width and height are in full-size units either way.
    if (!Image().getImageInfo(picturePath)) {
        debugLine("Missing -> " + picturePath);
        picturePath = paths.imagePath + record.imageName + ".png";
        pictureScale = scaleRatio;
    }
    const Size pictureSize = Image().listedSize(picturePath) * pictureScale;

    // Only a part that has an outline gets a place marked; the others are shown as they are.
    const std::string outlinePath = paths.outlinePath + record.imageName + ".png";
    const bool wantsPlace = slots.equalTo(record.name, "movable", "1") || slots.equalTo(record.name, "outline", "1");
    if (wantsPlace && Image().getImageInfo(outlinePath)) {
        // Added before the picture, so the place mark lies beneath it.
        ListedImage& edge = Image().newImageRect(part, outlinePath);
        edge.setSize(edge.info * scaleRatio);
        edge.fillColor = hex2rgb(kPlaceTint);
        edge.name = record.name;
        part.tiedEdge = edge;
    }

    ListedImage& picture = Image().newImageRect(part, picturePath);
    picture.setSize(pictureSize);

    part.setPosition(Vec2{record.x, record.y} * scaleRatio);
    part.setScale({record.xScale, record.yScale});
    part.setRotation(record.rotation);
    part.name = record.name;
    part.imageName = record.imageName;
    part.imagePath = picturePath;
    part.tiedImage = picture;
    part.originalW = pictureSize.width;
    part.originalH = pictureSize.height;
    part.teidMaskPath = paths.maskPath + record.imageName + ".png";

    // A part with either setting starts as an empty place: its picture stays hidden until
    // `comeOut` shows it or `fit` brings in another.
    if (has(slots, record.name, "after") || has(slots, record.name, "material")) {
        picture.isVisible = false;
        if (part.tiedShadow) part.tiedShadow->isVisible = false;
        if (part.tiedEdge) part.tiedEdge->isVisible = true;
    }
    return part;
}

FitPart* FitTogether::findTargetByName(std::string_view name) const {
    const auto found = objectsByName_.find(name);
    return found == objectsByName_.end() ? nullptr : found->second.get();
}

const std::vector<Handle<LoosePart>>& FitTogether::layout(Group& parent) {
    // The work is done once. A later call returns the same pieces, even when it names another
    // parent.
    if (isLaidOut_) return layoutObjects_;
    isLaidOut_ = true;
    const CutLayout figureLayout(info.roleJsonFile);
    for (FitPart* part : skeletonGroup.parts()) {
        // Parts with `material` stay in the figure even when they are movable.
        if (!setting().equalTo(part->name, "movable", "1") || has(setting(), part->name, "material")) continue;
        DisplayObject* picture = part->tiedImage.get();
        if (!picture) continue;
        auto& loose = parent.add<LoosePart>();
        picture->isVisible = true;
        picture->name = part->name;
        // Inserting moves the picture out of the figure, which leaves the part with its place
        // mark, if it has one.
        loose.insert(*picture);
        if (DisplayObject* shadow = part->tiedShadow.get()) {
            shadow->setAlpha(shadowAlpha);
            loose.insert(0, *shadow);
        }
        loose.name = part->name;
        loose.originalW = part->originalW;
        loose.originalH = part->originalH;
        // Positions come from the figure record's file, not from the part; a piece not listed
        // there keeps the position it was made with.
        if (const PartLayout* place = figureLayout.getInfoByUniqueName(part->name)) {
            loose.setPosition({place->x, place->y});
        }
        // The loose piece no longer lies in the skeleton group, so the group's scale and rotation
        // are worked in to keep its look.
        loose.setScale({part->xScale() * skeletonGroup.xScale(), part->yScale() * skeletonGroup.yScale()});
        loose.setRotation(part->rotation() + skeletonGroup.rotation());
        layoutObjects_.emplace_back(loose);
    }
    return layoutObjects_;
}

void FitTogether::startToFit(const std::vector<DisplayObject*>& pieces) {
    const ScreenMetrics& metrics = screen();
    for (DisplayObject* piece : pieces) {
        const FitPart* part = piece ? findTargetByName(piece->name) : nullptr;
        if (!part) continue;
        // As the piece shows: a part that is turned on its side is as wide as its picture is high.
        const Bounds box = piece->contentBounds();
        // A piece with an empty box is measured by its part's picture, with its origin taken as
        // the centre.
        const bool shows = box.hasArea();
        const Size size = shows ? box.size() : Size{part->originalW, part->originalH};
        // The origin need not be the middle of what shows. Adding this offset back sets the
        // visible box, and not the origin, on the bottom edge.
        const Vec2 fromCentre = shows ? piece->localToContent() - box.center() : Vec2{};
        // Half the width is kept free on both sides: with edges at 0 and 1000, a piece 200 wide
        // gets its centre between 100 and 900.
        const double x = scatterX(metrics.L + size.width / 2, metrics.R - size.width / 2);
        const Vec2 onScreen = Vec2{x, metrics.B - size.height / 2} + fromCentre;
        // The transition moves the piece in its parent's frame, so the screen point is converted
        // first.
        const Vec2 target = piece->parent() ? piece->parent()->contentToLocal(onScreen) : onScreen;
        host_.transMgr.add(*piece, {.time = kScatterTime, .x = target.x, .y = target.y});
    }
}

void FitTogether::fit(std::string_view name, DisplayObject& first, DisplayObject* second) {
    FitPart* part = findTargetByName(name);
    require(part != nullptr, "no part to fit a piece into");
    // When two pieces are given, the second is the one that counts as the part's picture and that
    // `comeOut` will reveal.
    part->tiedImage = second ? *second : first;
    if (second) part->insert(0, *second);
    // Inserted last at index 0, `first` ends up lowest, with `second` just above it and the part's
    // earlier children over both.
    part->insert(0, first);
}

void FitTogether::comeOut(std::string_view key, const Reveal& reveal, const Callback& done) {
    bool handedOn = false;
    for (FitPart* part : skeletonGroup.parts()) {
        if (!has(setting(), part->name, key)) continue;
        if (part->tiedEdge) part->tiedEdge->isVisible = false;
        DisplayObject* picture = part->tiedImage.get();
        if (!picture) continue;
        picture->isVisible = true;
        // Only the first reveal gets `done`, so several parts do not each report the end.
        reveal(*picture, handedOn ? Callback{} : done);
        handedOn = true;
    }
    // With no picture to reveal, the caller is told at once and is not left waiting.
    if (!handedOn && done) done();
}

}  // namespace tolvo::craft
