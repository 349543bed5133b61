#pragma once

#include <functional>
#include <string>

#include "car/catalogue/piece.h"

namespace tolvo::car {

/// The group in which the parts of a wheel component are put together.
class Carriage : public Group {
public:
    explicit Carriage(std::string typeName) : typeName(std::move(typeName)) {}

    const std::string typeName;

    /// Takes the object as it is, or else keeps its look on screen and centres the group again.
    void addCutoff(DisplayObject& object, bool keepPlace);
    /// Moves the origin to the centre of the parts. Nothing is seen to move.
    void centering();
    /// Puts the centre of the parts on a point of the parent.
    void translateTo(Vec2 point);
    /// Visits the parts, back to front, until a visit answers true. A visit may take its part away.
    void each(const std::function<bool(Piece&)>& visit) const;
    void clearSelf() { removeSelf(); }
};

namespace save {

/// The parts of a wheel component, centred on (0, 0): wheels, and stickers for the rest. Throws, leaving nothing
/// behind, for a component that is not shipped.
Carriage& createComponent(Group& parent, const std::string& name);

}  // namespace save
}  // namespace tolvo::car
