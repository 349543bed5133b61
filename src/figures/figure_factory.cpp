/*
 * Builds skeleton figures, puts them in this group and advances them on the game clock's frames.
 * Each new figure goes through `addSpine`, which records a handle in `figures_` and points the
 * figure's `manager_` back here; the two must change together, so that one factory at a time moves
 * a figure. Membership of the group is separate from this, and `removeDancer` does not touch it.
 */
#include "figures/figure_factory.h"

#include "engine/time/clock.h"
#include "figures/figure_parts.h"

namespace tolvo::figures {

SkeletonFigure& FigureFactory::createBonesAnimation(const std::string& jsonPath,
                                                    const std::vector<std::string>& animations, double mix,
                                                    Vec2 position) {
    SkeletonFigure& figure = add<SkeletonFigure>(jsonPath);
    figure.setPosition(position);
    figure.setAnimationMixed(animations, mix);
    addSpine(figure);
    return figure;
}

SkeletonFigure& FigureFactory::create(const FigurePaths& paths) {
    SkeletonFigure& figure = createBonesAnimation(paths.roleJsonFile);
    // `makeFigureParts` reads `paths`, so they must be set before it runs.
    figure.paths = paths;
    makeFigureParts(figure);
    return figure;
}

SkeletonFigure& FigureFactory::createSpine(const std::string& jsonPath, const std::string& imageFolder,
                                           const std::vector<std::string>& animations) {
    // The kind stays `BareName`, and a picture's path is `imageFolder` + name + ".png", so the
    // folder must end in "/".
    SkeletonFigure& figure = create({.imagePath = imageFolder, .roleJsonFile = jsonPath});
    figure.setAnimationMixed(animations);
    return figure;
}

SkeletonFigure& FigureFactory::createSpineCustom(const std::string& jsonPath, SkeletonGroup::PartHook hook,
                                                 const std::vector<std::string>& animations) {
    SkeletonFigure& figure = createBonesAnimation(jsonPath, animations);
    figure.makeParts(std::move(hook));
    return figure;
}

void FigureFactory::start() {
    if (isStarted()) return;
    isFirstStep_ = true;
    ticking_ = gameClock().enterFrame.listen(*this, [this] { step(); });
}

void FigureFactory::step() {
    // The exchange comes first in the test, so the flag is used up even when the first frame falls
    // in a pause.
    if (std::exchange(isFirstStep_, false) || pause) return;
    // A copy, since a figure's callbacks may remove figures or hand them on.
    for (const Handle<SkeletonFigure>& figure : std::vector(figures_)) {
        // With a ratio of 2, each step advances a figure by two frames' time.
        if (figure) figure->advance(kFrameSeconds * ratio);
    }
}

std::vector<SkeletonFigure*> FigureFactory::objects() const {
    std::vector<SkeletonFigure*> living;
    for (const Handle<SkeletonFigure>& figure : figures_) {
        if (figure) living.push_back(figure.get());
    }
    return living;
}

void FigureFactory::addSpine(SkeletonFigure& figure) {
    // Leaving the old factory first keeps it from moving the figure as well, and keeps a figure
    // added here twice from having two entries.
    if (figure.manager_) figure.manager_->removeDancer(figure);
    insert(figure);
    figures_.emplace_back(figure);
    figure.manager_ = this;
}

SkeletonFigure& FigureFactory::removeDancer(SkeletonFigure& figure) {
    // Also sweeps out the handles of figures that are gone.
    std::erase_if(figures_, [&](const Handle<SkeletonFigure>& each) { return !each || each == &figure; });
    if (figure.manager_ == this) figure.manager_.reset();
    return figure;
}

void FigureFactory::transferTo(FigureFactory& other) {
    // `objects` returns a separate list, which is needed because `addSpine` makes this factory
    // erase from `figures_` during the loop.
    for (SkeletonFigure* figure : objects()) other.addSpine(*figure);
}

void FigureFactory::clean(Group* target) {
    for (SkeletonFigure* figure : objects()) {
        removeDancer(*figure);
        if (target) {
            target->insert(*figure);
        } else {
            figure->removeSelf();
        }
    }
}

}  // namespace tolvo::figures
