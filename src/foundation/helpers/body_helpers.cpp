/*
 * Traces a picture's outline as points, counted from its corner or from a box's centre, and finds
 * the balance point of several bodies.
 */
#include "foundation/helpers/body_helpers.h"

#include "engine/physics/body.h"
#include "engine/texture/outline.h"

namespace tolvo {

std::vector<Vec2> getImgPolygonShape(const FilePath& image) {
    constexpr double kCoarseness = 2;
    return traceOutline(image, kCoarseness);
}

std::vector<Vec2> getImgEdgeShape(const FilePath& image, Size size) {
    std::vector<Vec2> outline = getImgPolygonShape(image);
    // In a box of 100 by 60 the corner (0, 0) becomes (-50, -30).
    for (Vec2& point : outline) point -= {size.width / 2, size.height / 2};
    return outline;
}

Vec2 getMassCenter(std::span<const Body* const> bodies) {
    require(!bodies.empty(), "GetMassCenter Error! No members ");
    double mass = 0;
    Vec2 moment;
    for (const Body* body : bodies) {
        mass += body->mass();
        // Weighted by mass: 1 at x 0 and 3 at x 4 give 12 / 4 = 3.
        moment += body->worldCenter() * body->mass();
    }
    require(mass > 0, "bodies without mass have no centre of mass");
    return moment / mass;
}

}  // namespace tolvo
