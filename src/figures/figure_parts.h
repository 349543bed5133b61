#pragma once

#include "figures/skeleton_figure.h"

namespace tolvo::figures {

/// Gives the figure the parts that its `paths` ask for. Throws when a picture is not shipped.
void makeFigureParts(SkeletonFigure& figure);

/// Each puts a shadow behind the part's picture and gives it, or null for a part that casts none. The first uses
/// the role's picture for that part, the second its frame of the role's sheet of shadows.
DisplayObject* createShadow(const SkeletonFigure& figure, FigurePart& part, Size attachmentSize);
DisplayObject* createShadowBySpriteSheet(const SkeletonFigure& figure, FigurePart& part);

}  // namespace tolvo::figures
