/*
 * Sorts a car's pieces into a body group and separate wheels, then measures them for the physics.
 * Assembly moves the pieces, adds a hidden brick if the model needs one, centres the body,
 * measures, and last adds the hidden chassis rectangle. Each step relies on the one before,
 * because the layout is given in the space of the centred body.
 */
#include "car/physics/car_parts.h"

#include <algorithm>

#include "car/catalogue/piece.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"

namespace tolvo::car {
namespace {

constexpr Size kFakeBrick{100, 100};
constexpr Color kChassisDebugColor{1, 0, 0, 0.5};

bool isWheel(const DisplayObject& piece) {
    return config::getBlockType(piece.name) == BlockType::Wheel;
}

bool hasBrick(const Group& body) {
    return std::ranges::any_of(body.childList(),
                               [](const auto& piece) { return config::getBlockType(piece->name) == BlockType::Block; });
}

/// Wheels that come before every other piece go behind the body, and the others before it.
void takePieces(CarParts& parts, Group& car, Group& bricks) {
    for (DisplayObject* piece : bricks.children()) {
        piece->touch.clear();
        if (!isWheel(*piece)) {
            display::changeParent(*piece, *parts.body);
        } else if (parts.wheels.size() < CarParts::kMaxWheels) {
            display::changeParent(*piece, car);
            // While the body is still empty, this wheel came before all of its pieces, so it goes
            // behind the body group.
            if (parts.body->numChildren() == 0) piece->toBack();
            parts.wheels.emplace_back(piece);
        } else {
            // A wheel beyond the limit is removed, so it is neither drawn nor measured.
            piece->removeSelf();
        }
    }
}

Rect& addHiddenRect(Group& parent, std::string name, Vec2 center, Size size) {
    Rect& rect = display::newRect(parent, center, size);
    rect.name = std::move(name);
    rect.isVisible = false;
    return rect;
}

PlacedPiece measure(const DisplayObject& object, const Matrix& parentToBody) {
    const auto* piece = dynamic_cast<const Piece*>(&object);
    // An object that is not a Piece, such as the hidden brick, has no wheel factor and gets 1.
    return {.name = object.name,
            .type = config::getBlockType(object.name),
            .box = object.localBounds(),
            .toBody = parentToBody * object.transform(),
            .radiusScale = piece ? piece->wheelPhysicScale : 1};
}

CarLayout measure(const CarParts& parts, const CarModel& model) {
    const Group& body = *parts.body;
    CarLayout layout{.body = body.localBounds()};
    // A body of too many pieces is measured as one box around them all, which limits the shapes
    // made from it.
    if (body.childList().size() <= CarParts::kMaxShapedPieces) {
        for (const auto& piece : body.childList()) layout.pieces.push_back(measure(*piece, {}));
    } else {
        layout.pieces.push_back({.box = layout.body});
    }
    // Wheels are children of the car, not of the body, so the body's placing is undone. With the
    // body at (300, 200), a wheel at (250, 260) measures as (-50, 60).
    for (const auto& wheel : parts.wheels) layout.wheels.push_back(measure(*wheel, body.transform().inverse()));
    // Comes last because the model works the chassis out from the rest of the layout.
    layout.chassis = model.chassisBox(layout);
    return layout;
}

}  // namespace

CarParts CarParts::assemble(Group& car, Group& bricks, const CarModel& model) {
    CarParts parts{.body = display::newGroup(car)};
    takePieces(parts, car, bricks);
    if (model.tuning.needsBrick && !hasBrick(*parts.body)) {
        addHiddenRect(*parts.body, "fake", screen().center(), kFakeBrick);
    }
    display::resetGroupCenter(*parts.body);
    // Taken before the chassis joins the car, so that rectangle cannot add to the height.
    parts.height = car.contentHeight();
    parts.layout = measure(parts, model);

    const Bounds& box = parts.layout.chassis;
    // The box is in the body's space and the rectangle in the car's, so the body's position is
    // added.
    Rect& chassis = addHiddenRect(car, "chassis", parts.body->position() + box.center(), box.size());
    chassis.fillColor = kChassisDebugColor;
    parts.chassis = chassis;
    return parts;
}

}  // namespace tolvo::car
