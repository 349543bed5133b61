#pragma once

#include "figures/figure_factory.h"

namespace tolvo::figures {

/// A figure in a factory of its own, which is not yet started.
struct FigureLoad {
    Handle<FigureFactory> creator;
    Handle<SkeletonFigure> role;

    /// Removes the factory with what is in it.
    void clear() const { removeObject(creator); }
};

/// Loads figures by path; FigureKind lists the forms. A missing skeleton or picture throws, and leaves nothing behind.
namespace load_spine {

FigureLoad create(Group& parent, const std::string& figurePath);
/// The figure in `folder` + `name`.
FigureLoad createCustomSpine(Group& parent, const std::string& name, const std::string& folder = shapeFolder());
/// Into a factory that is there already.
SkeletonFigure& create(const std::string& figurePath, FigureFactory& targetFactory);

}  // namespace load_spine
}  // namespace tolvo::figures
