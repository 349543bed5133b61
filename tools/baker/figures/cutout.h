#pragma once

#include <optional>

#include "tools/baker/art/picture.h"

namespace tolvo::baker {

/// One top-level group of a drawing, as a picture of its own.
struct Part {
    std::string name;
    bool isHidden = false;  ///< left out of the still picture, like a flame
    Picture picture;
    Bounds box;  ///< in the figure's units, from its centre, y down
};

/// A drawing cut into its parts.
struct Cutout {
    std::vector<Part> parts;  ///< back to front
    Vec2 center;              ///< of the viewBox
    Vec2 scale;               ///< the figure's units for each unit of the viewBox

    Vec2 toUnits(Vec2 step) const { return {step.x * scale.x, step.y * scale.y}; }
    Vec2 place(Vec2 point) const { return toUnits(point - center); }
    const Part* find(const std::string& name) const;
};

/// Cuts up a drawing that is shown at `size` units, by default its own, with `density` pixels a unit.
/// The game centres a figure by its bounds, so the rearmost shown part keeps the whole drawing's box: the figure
/// then lies exactly where its still picture did.
Cutout cutOut(Content& content, const std::string& file, std::optional<Size> size, double density);

}  // namespace tolvo::baker
