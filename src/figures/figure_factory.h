#pragma once

#include "figures/skeleton_figure.h"

namespace tolvo::figures {

/// A group that holds figures and, while started, moves them on every frame. Removing it ends both.
class FigureFactory : public Group {
public:
    /// The time scale.
    double ratio = 1;
    bool pause = false;

    /// A figure without parts, in this factory. The named animations blend into each other.
    SkeletonFigure& createBonesAnimation(const std::string& jsonPath, const std::vector<std::string>& animations = {},
                                         double mix = kDefaultMix, Vec2 position = {});
    /// A figure with the parts that its kind asks for.
    SkeletonFigure& create(const FigurePaths& paths);
    /// A figure with the plain pictures of `imageFolder`, or with the parts that `hook` makes.
    SkeletonFigure& createSpine(const std::string& jsonPath, const std::string& imageFolder,
                                const std::vector<std::string>& animations = {});
    SkeletonFigure& createSpineCustom(const std::string& jsonPath, SkeletonGroup::PartHook hook,
                                      const std::vector<std::string>& animations = {});

    /// The figures stand still for the first frame after it, and then go on from where they stopped.
    void start();
    void stop() { ticking_.disconnect(); }
    bool isStarted() const { return ticking_.isConnected(); }
    void setPause(bool isPaused) { pause = isPaused; }
    /// Adds to the time scale.
    void setTimeScale(double delta) { ratio += delta; }

    /// The figures that it moves, which need not stay in its group. Not to be kept.
    std::vector<SkeletonFigure*> objects() const;
    /// Moves the figure into this group and this factory's care.
    void addSpine(SkeletonFigure& figure);
    /// Stops moving the figure, and leaves it where it is.
    SkeletonFigure& removeDancer(SkeletonFigure& figure);
    void transferTo(FigureFactory& other);
    /// Lets go of every figure: into `target`, or else for good.
    void clean(Group* target = nullptr);

private:
    void step();

    std::vector<Handle<SkeletonFigure>> figures_;
    Connection ticking_;
    bool isFirstStep_ = true;
};

}  // namespace tolvo::figures
