#pragma once

#include <set>

#include "tools/baker/core/content.h"

namespace tolvo::baker {

/// A joint of a figure. Places are in the coordinates of the drawing's viewBox.
struct Bone {
    Place place;
    std::string name;
    std::string parent;  ///< empty for a bone that stands on the figure itself
    Vec2 pivot;
    std::vector<std::string> parts;  ///< the parts it carries besides the one of its own name
};

enum class Channel { Turn, Move, Scale, Fade };

/// A value at a moment. Angles, clockwise, and opacities are in `value.x`.
struct Key {
    double time = 0;
    Vec2 value;
    bool leavesAtRest = true;   ///< whether the way to the next key starts slowly
    bool arrivesAtRest = true;  ///< whether that way ends slowly
};

/// The keys of one channel of a bone, or of a part's opacity. They begin at 0 and end with the animation.
struct Timeline {
    Place place;
    std::vector<Key> keys;
};

struct Animation {
    Place place;
    std::string name;
    double seconds = 0;
    std::map<std::pair<std::string, Channel>, Timeline> timelines;
    std::set<std::string> shown;  ///< parts that the drawing hides
    std::multimap<double, std::string> events;
};

/// A file of content/skeletons: how a drawing in parts is jointed, and how it moves. See docs/moving_figures.md.
struct Motion {
    std::string drawing;
    std::vector<Bone> bones;  ///< parents first
    std::vector<Animation> animations;

    const Bone* findBone(const std::string& name) const;
    const Bone* carrierOf(const std::string& part) const;
};

Motion readMotion(Content& content, const std::string& file);

}  // namespace tolvo::baker
