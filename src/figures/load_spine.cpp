/*
 * Loads each figure into a new factory of its own; for a factory that exists already, the figure
 * is then moved across.
 */
#include "figures/load_spine.h"

namespace tolvo::figures::load_spine {
namespace {

FigureLoad load(Group& parent, const FigurePaths& paths) {
    FigureFactory& factory = parent.add<FigureFactory>();
    try {
        return {factory, factory.create(paths)};
    } catch (...) {
        // The factory is already in the parent, so a failed load has to take it out again.
        factory.removeSelf();
        throw;
    }
}

}  // namespace

FigureLoad create(Group& parent, const std::string& figurePath) {
    return load(parent, FigurePaths::of(figurePath));
}

FigureLoad createCustomSpine(Group& parent, const std::string& name, const std::string& folder) {
    return load(parent, FigurePaths::bareName(name, folder));
}

SkeletonFigure& create(const std::string& figurePath, FigureFactory& targetFactory) {
    const FigureLoad own = create(targetFactory, figurePath);
    // Comes before `clear`, which would otherwise remove the figure along with its first factory.
    targetFactory.addSpine(*own.role);
    own.clear();
    return *own.role;
}

}  // namespace tolvo::figures::load_spine
