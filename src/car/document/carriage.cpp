/*
 * Holds the parts of a wheel component as one group that can be centred and moved as a whole. A
 * component is built from a shipped description: each attachment becomes a piece with its own
 * picture and position, and the finished group is then moved to its parent's origin.
 */
#include "car/document/carriage.h"

#include "figures/components/psd_json_importer.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"

namespace tolvo::car {

void Carriage::addCutoff(DisplayObject& object, bool keepPlace) {
    // Leaves early, so that the group is not centred again. Otherwise the centre is worked out
    // anew with the object included.
    if (keepPlace) return insert(object);
    display::changeParent(object, *this);
    centering();
}

void Carriage::centering() {
    display::resetGroupCenter(*this);
}

void Carriage::translateTo(Vec2 point) {
    display::centeringTranslateTo(*this, point);
}

void Carriage::each(const std::function<bool(Piece&)>& visit) const {
    for (Piece* part : piecesOf(*this)) {
        // A visitor ends the walk by returning true.
        if (visit(*part)) return;
    }
}

namespace save {
namespace {

void addParts(Carriage& carriage, const std::string& name, const figures::PsdJsonImporter& importer) {
    importer.eachAttachment([&](const FilePath& picture, const figures::ComponentPart& part) {
        const bool isWheel = part.name.starts_with("wheel");
        // The name decides the type. A wheel part carries on the component's name, while any other
        // part begins with "pasters" and so becomes a sticker.
        Piece& piece = carriage.add<Piece>((isWheel ? name : "pasters-paster-component") + "-" + part.name);
        piece.setView(Image().newImageRect(piece, picture.name));
        piece.setPosition(part.position);
        // Only wheels have a physics circle, and one without a factor of its own keeps 1.
        if (isWheel) piece.wheelPhysicScale = importer.getConfigNumber("wheel_scale", part.customData).value_or(1);
    });
}

}  // namespace

Carriage& createComponent(Group& parent, const std::string& name) {
    const std::string plain(config::withoutSize(name));
    // The last part of the name picks the component. The size ending has to be off by then, or a
    // name ending in "-s" would ask for a component called "s".
    const auto importer = figures::PsdJsonImporter::shippedComponent(plain.substr(plain.rfind('-') + 1));
    // Tested before the group is added, so that a failure here leaves nothing behind in the
    // parent.
    require(importer.has_value(), "no wheel component {}", name);

    Carriage& carriage = parent.add<Carriage>("wheel_component");
    try {
        addParts(carriage, plain, *importer);
    } catch (const Error&) {
        // A part that fails would leave a half-built group in the parent, so the group is taken
        // out before the same error goes on to the caller.
        carriage.clearSelf();
        throw;
    }
    // Only now are all the parts in place, on which the centre depends.
    carriage.translateTo({0, 0});
    return carriage;
}

}  // namespace save
}  // namespace tolvo::car
