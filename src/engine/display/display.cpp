/*
 * Makes display objects for the rest of the game. The functions that take a parent construct the
 * object inside that group and return a reference to it, so the group holds the object and the
 * caller must not delete it. Canvas textures are the exception: they have no parent and are
 * returned as shared pointers.
 */
#include "engine/display/display.h"

namespace tolvo::display {

namespace {

// Moves an object that is already in its group, because the constructors of these shapes take only
// their measures. Returning the same reference lets each maker stay a single expression.
template <typename T>
T& placed(T& object, Vec2 position) {
    object.setPosition(position);
    return object;
}

}  // namespace

Group& newGroup(Group& parent) {
    return parent.add<Group>();
}

Container& newContainer(Group& parent, Size size) {
    return parent.add<Container>(size);
}

Rect& newRect(Group& parent, Vec2 center, Size size) {
    return placed(parent.add<Rect>(size), center);
}

RoundedRect& newRoundedRect(Group& parent, Vec2 center, Size size, double cornerRadius) {
    return placed(parent.add<RoundedRect>(size, cornerRadius), center);
}

Circle& newCircle(Group& parent, Vec2 center, double radius) {
    return placed(parent.add<Circle>(radius), center);
}

PolygonShape& newPolygon(Group& parent, Vec2 center, std::vector<Vec2> points) {
    return placed(parent.add<PolygonShape>(std::move(points)), center);
}

// No position is set here, unlike for the shapes above: both ends go to the line's constructor as
// they are.
Line& newLine(Group& parent, Vec2 from, Vec2 to) {
    return parent.add<Line>(from, to);
}

Mesh& newMesh(Group& parent, MeshData data) {
    return parent.add<Mesh>(std::move(data));
}

Picture& newImage(Group& parent, const FilePath& file) {
    return parent.add<Picture>(file);
}

Picture& newImage(Group& parent, const ImageSheet& sheet, int frame) {
    return parent.add<Picture>(sheet, frame);
}

Picture& newImageRect(Group& parent, const FilePath& file, Size size) {
    return parent.add<Picture>(file, size);
}

Picture& newImageRect(Group& parent, const TexturePtr& texture, Size size) {
    return parent.add<Picture>(texture, size);
}

Picture& newImageRect(Group& parent, const ImageSheet& sheet, int frame, Size size) {
    return parent.add<Picture>(sheet, frame, size);
}

Sprite& newSprite(Group& parent, const ImageSheet& sheet, std::vector<SpriteSequence> sequences) {
    return parent.add<Sprite>(sheet, std::move(sequences));
}

Text& newText(Group& parent, TextOptions options) {
    return parent.add<Text>(std::move(options));
}

Text& newText(Group& parent, std::string text, Vec2 center, double fontSize) {
    // The braces build a TextOptions, which selects the overload above; every option not named
    // here keeps its default.
    return newText(parent, {.text = std::move(text), .position = center, .fontSize = fontSize});
}

Snapshot& newSnapshot(Group& parent, Size size) {
    return parent.add<Snapshot>(size);
}

// The texture lives for as long as somebody holds a pointer to it, and is not seen until something
// on the stage uses it.
std::shared_ptr<CanvasTexture> newCanvasTexture(Size size, CanvasMode mode) {
    return std::make_shared<CanvasTexture>(size, mode);
}

}  // namespace tolvo::display
