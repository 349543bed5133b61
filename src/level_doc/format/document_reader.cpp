/*
 * Walks a parsed property list from its root down and builds the level or sprite document values
 * on the way. The two public readers parse the text, then pass each nested dictionary to the
 * helper for its kind, and no state outlives a call. Both reach the same sprite helper, so sprites
 * in levels and sprites in sheets share one set of keys. A nested dictionary or list that is
 * absent mostly becomes an empty one, so that reading goes on with zeros and empty texts. Elements
 * of an unexpected type are passed over, some with a line on the console.
 */
#include "level_doc/format/document_reader.h"

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/files/numbers.h"
#include "level_doc/format/property_list.h"

namespace tolvo::level_doc {
namespace {

using Dict = LDDictionary;

// Cuts the fraction off towards zero before the conversion, so 2.7 gives 2 and -2.7 gives -2. A
// number that `wholeNumber` turns down gives 0.
int wholeForKey(const Dict& dict, std::string_view key) {
    return wholeNumber(std::trunc(dict.intForKey(key))).value_or(0);
}

/// A colour is stored as a rectangle whose first three numbers count.
Color colorForKey(const Dict& dict, std::string_view key) {
    // The third number sits in the rectangle's width, hence `width()` and not a second corner. The
    // height is dropped.
    const Bounds rect = dict.rectForKey(key);
    return {rect.xMin, rect.yMin, rect.width()};
}

// For keys that may rightly be absent: asking first avoids the console line that reading a missing
// key makes.
std::string textIfPresent(const Dict& dict, std::string_view key) {
    return dict.objectForKey(key) ? dict.stringForKey(key) : std::string();
}

// Picks between two spellings of one setting. With neither present it answers `otherwise`, so the
// read that follows meets a missing key. The result views the caller's own text and must not
// outlive it.
std::string_view firstPresent(const Dict& dict, std::string_view key, std::string_view otherwise) {
    return dict.objectForKey(key) ? key : otherwise;
}

// Gives a copy, so the result stays valid without `dict`. Callers that must tell an absent
// dictionary from an empty one ask `dictForKey` themselves.
Dict dictOrEmpty(const Dict& dict, std::string_view key) {
    const Dict* inner = dict.dictForKey(key);
    return inner ? *inner : Dict();
}

// Copies of the dictionaries in the list, in file order. Other elements are left out, so positions
// here need not match those in the file.
std::vector<Dict> dictsForKey(const Dict& dict, std::string_view key) {
    std::vector<Dict> dicts;
    if (const LDArray* array = dict.arrayForKey(key)) {
        for (const LDObject& object : array->objects()) {
            if (object.dictValue()) dicts.push_back(*object.dictValue());
        }
    }
    return dicts;
}

std::vector<Outline> polygonsForKey(const Dict& dict, std::string_view key) {
    std::vector<Outline> polygons;
    const LDArray* list = dict.arrayForKey(key);
    // A list that does not begin with a list of points means that no polygons were drawn. That is
    // no error: a fixture then becomes a circle or a box.
    if (!list || !list->arrayAtIndex(0)) return polygons;
    for (const LDObject& object : list->objects()) {
        const LDArray* points = object.arrayValue();
        if (!points) {
            printLine(
                "ERROR: Please update the sheet editor and resave all your scenes. Body will be created without a "
                "shape.");
            // Polygons read before this element stay in the result, and those after it are not
            // looked at.
            break;
        }
        Outline& polygon = polygons.emplace_back();
        for (int i = 0; i < points->count(); ++i) polygon.push_back(points->pointAtIndex(i));
    }
    return polygons;
}

// Nothing when the node has no such entry, which differs from a class without properties. Each
// property is read as text, whatever the script behind it.
std::optional<CustomClassInfo> customClassOf(const Dict& node) {
    const Dict* dict = node.dictForKey("CustomClassInfo");
    if (!dict) return std::nullopt;
    CustomClassInfo info{.className = dict->stringForKey("ClassName")};
    const Dict properties = dictOrEmpty(*dict, "ClassRepresentation");
    for (const std::string& key : properties.allKeys()) info.properties[key] = properties.stringForKey(key);
    return info;
}

// The range is checked before the cast, so only named kinds come out: 2 gives Dynamic, 3 gives
// None, and 7 or -1 falls back to Static. A missing type reads as 0, which is Static too.
BodyKind bodyKindOf(const Dict& dict) {
    const int type = wholeForKey(dict, "Type");
    return type >= 0 && type <= static_cast<int>(BodyKind::None) ? static_cast<BodyKind>(type) : BodyKind::Static;
}

// The caller decides `isSensor`, since a world boundary is never one. The filter numbers are
// narrowed to 16 bits, so a mask stored as -1 becomes 65535, every bit set, while a group of -1
// stays -1.
MaterialInfo materialOf(const Dict& dict, bool isSensor) {
    return {.density = dict.floatForKey("Density"),
            .friction = dict.floatForKey("Friction"),
            .restitution = dict.floatForKey("Restitution"),
            .isSensor = isSensor,
            .filter = {.categoryBits = static_cast<std::uint16_t>(wholeForKey(dict, "Category")),
                       .maskBits = static_cast<std::uint16_t>(wholeForKey(dict, "Mask")),
                       .groupIndex = static_cast<std::int16_t>(wholeForKey(dict, "Group"))}};
}

FixtureInfo fixtureWithDictionary(const Dict& dict) {
    FixtureInfo info{.name = dict.stringForKey("Name"),
                     .tag = wholeForKey(dict, "Tag"),
                     .material = materialOf(dict, dict.boolForKey("IsSensor")),
                     .polygons = polygonsForKey(dict, "Fixture")};
    // The shapes are tried in order: polygons, then circle, then box. Each return leaves the
    // remaining fields at their defaults and spares the keys that only the later shapes need. A
    // circle takes its diameter from the width, so its height stays unset.
    if (!info.polygons.empty()) return info;
    info.isCircle = dict.boolForKey("IsCircle");
    info.size.width = dict.floatForKey("LDWidth");
    if (info.isCircle) return info;
    info.size.height = dict.floatForKey("LDHeight");
    info.offset = dict.pointForKey("LDShapePositionOffset");
    return info;
}

PhysicsInfo physicsWithDictionary(const Dict& dict) {
    PhysicsInfo info{.isHandledByDocument = dict.boolForKey("HandledBySD"), .kind = bodyKindOf(dict)};
    // A body needs the list of shapes as well as a kind. With type 2 but no such list the kind
    // becomes None, and the settings below are not read. A list that is there but empty still
    // leaves a Dynamic body, without fixtures.
    if (info.kind == BodyKind::None || !dict.arrayForKey("SD_ComplexShapes")) {
        info.kind = BodyKind::None;
        return info;
    }
    for (const Dict& fixture : dictsForKey(dict, "SD_ComplexShapes")) {
        info.fixtures.push_back(fixtureWithDictionary(fixture));
    }
    info.isFixedRotation = dict.boolForKey("FixedRot");
    info.isBullet = dict.boolForKey("IsBullet");
    info.canSleep = dict.boolForKey("CanSleep");
    info.linearDamping = dict.floatForKey("LinearDamping");
    info.angularDamping = dict.floatForKey("AngularDamping");
    info.angularVelocity = dict.floatForKey("AngularVelocity");
    info.gravityScale = dict.floatForKey("GravityScale");
    info.linearVelocity = dict.pointForKey("LinearVelocity");
    return info;
}

// Each field is read from the file, so the defaults of `TextureInfo` do not survive: an empty
// dictionary gives scale 0 and opacity 0, not 1.
TextureInfo textureWithDictionary(const Dict& dict) {
    return {.position = dict.pointForKey("Position"),
            .scale = {dict.sizeForKey("Scale").width, dict.sizeForKey("Scale").height},
            .flipX = dict.boolForKey("FlipX"),
            .flipY = dict.boolForKey("FlipY"),
            .angle = dict.floatForKey("Angle"),
            .opacity = dict.floatForKey("Opacity"),
            .isDrawable = dict.boolForKey("IsDrawable"),
            .color = colorForKey(dict, "Color"),
            .zOrder = wholeForKey(dict, "ZOrder"),
            .tag = wholeForKey(dict, "Tag")};
}

PathInfo pathWithDictionary(const Dict& dict) {
    // A sprite without a path keeps the defaults of `PathInfo`, such as the speed of 0.2, and has
    // an empty name. Reading on would replace them with zeros and report each missing key.
    if (dict.isEmpty()) return {};
    const int orientation = wholeForKey(dict, "PathOrientation");
    return {.name = dict.stringForKey("PathName"),
            .flipX = dict.boolForKey("PathFlipX"),
            .flipY = dict.boolForKey("PathFlipY"),
            .isCyclic = dict.boolForKey("PathIsCyclic"),
            .isRelative = dict.boolForKey("PathMoveDelta"),
            .orientation = orientation == 0   ? PathOrientation::None
                           : orientation == 1 ? PathOrientation::X
                                              : PathOrientation::Y,
            .restartsAtOtherEnd = dict.boolForKey("PathOtherEnd"),
            .speed = dict.floatForKey("PathSpeed"),
            .startsAtLaunch = dict.boolForKey("PathStartAtLaunch"),
            .startsAtEnd = wholeForKey(dict, "PathStartPoint") == 1};
}

// Serves both a sprite's use of an animation, whose keys begin with "Anim", and the animation's
// own entry in a sprite document. Each setting picks its key by itself, so a dictionary that mixes
// the two spellings reads correctly.
PlaybackInfo playbackOf(const Dict& dict) {
    return {
        .repetitions = wholeForKey(dict, firstPresent(dict, "AnimRepetitions", "Repetitions")),
        .loops = dict.boolForKey(firstPresent(dict, "AnimLoop", "Loop")),
        .restoresFirstFrame = dict.boolForKey(firstPresent(dict, "AnimRestoreOriginalFrame", "RestoreOriginalFrame")),
        .delayPerUnit = dict.floatForKey(firstPresent(dict, "AnimSpeed", "DelayPerUnit")),
        .startsAtLaunch = dict.boolForKey(firstPresent(dict, "AnimAtStart", "StartAtLaunch"))};
}

std::vector<AnimationUse> animationUsesOf(const Dict& dict, const std::string& documentName) {
    std::vector<AnimationUse> uses;
    const auto add = [&uses](const Dict& use, const std::string& document) {
        const std::string name = textIfPresent(use, firstPresent(use, "AnimName", "UniqueName"));
        // A use needs both a name and a document to be found by, and without either it is dropped.
        if (!name.empty() && !document.empty()) uses.push_back({name, document, playbackOf(use)});
    };
    add(dict, documentName);
    // The first use must be the main one. If that was dropped, the others are not read either, as
    // one of them would otherwise move into its place.
    if (uses.empty() || !dict.objectForKey("OtherAnimations")) return uses;
    for (const Dict& other : dictsForKey(dict, "OtherAnimations")) add(other, textIfPresent(other, "SDScene"));
    return uses;
}

// `documentName` marks the sprite and its main animation; if it is empty, the sprite gets no
// animations at all. `frame` is left for `sheetWithDictionary` to fill.
SpriteInfo spriteWithDictionary(const Dict& dict, const std::string& documentName) {
    SpriteInfo info{.spriteName = textIfPresent(dict, "SDSpriteName"),
                    .sheetName = textIfPresent(dict, "SDSheetName"),
                    .documentName = documentName,
                    .sheetImage = textIfPresent(dict, "SheetImage"),
                    .texture = textureWithDictionary(dictOrEmpty(dict, "TextureProperties")),
                    .customClass = customClassOf(dict),
                    .path = pathWithDictionary(dictOrEmpty(dict, "PathProperties")),
                    .animations = animationUsesOf(dictOrEmpty(dict, "AnimationsProperties"), documentName)};
    // An absent name stays unset, which is not the same as an empty one. The physics below
    // likewise stay unset when the file has none.
    if (dict.objectForKey("UniqueName")) info.uniqueName = dict.stringForKey("UniqueName");
    if (const Dict* physics = dict.dictForKey("PhysicProperties")) info.physics = physicsWithDictionary(*physics);
    return info;
}

// A sprite in a level names its own sprite document, unlike one in a sheet, which is given the
// name by the caller.
SpriteInfoPtr spriteNodeWithDictionary(const Dict& dict) {
    return std::make_shared<SpriteInfo>(spriteWithDictionary(dict, textIfPresent(dict, "SDSceneName")));
}

// The name, tag and curves lie among the texture properties, but the custom class lies on the node
// itself. The physics key here is "PhysicsProperties", while sprites use "PhysicProperties"; both
// must match the files letter for letter.
BezierInfo bezierWithDictionary(const Dict& dict) {
    const Dict look = dictOrEmpty(dict, "TextureProperties");
    // Empty physics must be caught before `bodyKindOf`, which would read the missing type as 0 and
    // make a Static body out of a mere drawing.
    const Dict physics = dictOrEmpty(dict, "PhysicsProperties");
    BezierInfo info{.uniqueName = look.stringForKey("UniqueName"),
                    .tag = wholeForKey(look, "Tag"),
                    .zOrder = wholeForKey(look, "ZOrder"),
                    .isClosed = look.boolForKey("IsClosed"),
                    .isTile = look.boolForKey("IsTile"),
                    .isSimpleLine = look.boolForKey("IsSimpleLine"),
                    .isDrawable = look.boolForKey("IsDrawable"),
                    .isPath = look.boolForKey("IsPath"),
                    .color = colorForKey(look, "Color"),
                    .lineWidth = look.floatForKey("LineWidth"),
                    .lineColor = colorForKey(look, "LineColor"),
                    .kind = physics.isEmpty() ? BodyKind::None : bodyKindOf(physics),
                    .customClass = customClassOf(dict)};
    for (const Dict& curve : dictsForKey(look, "Curves")) {
        info.curves.push_back({curve.pointForKey("StartPoint"), curve.pointForKey("StartControlPoint"),
                               curve.pointForKey("EndControlPoint"), curve.pointForKey("EndPoint")});
    }
    // Without a body, the material, the fixed rotation and the tiles keep their defaults.
    if (info.kind == BodyKind::None) return info;
    info.material = materialOf(physics, physics.boolForKey("IsSensor"));
    info.isFixedRotation = physics.boolForKey("FixedRot");
    info.tiles = polygonsForKey(physics, "TileVertices");
    return info;
}

ContainerInfo containerOf(const Dict& dict) {
    return {dict.stringForKey("UniqueName"), wholeForKey(dict, "ZOrder"), customClassOf(dict)};
}

// Only sprites become children. The other known node types are reported and left out, and an
// unknown type is left out silently.
BatchInfo batchWithDictionary(const Dict& dict) {
    BatchInfo info{containerOf(dict), dict.stringForKey("SheetImage"), {}};
    for (const Dict& child : dictsForKey(dict, "Children")) {
        const std::string type = child.stringForKey("NodeType");
        if (type == "LDSprite") info.children.push_back(spriteNodeWithDictionary(child));
        if (type == "LDBezier" || type == "LDBatch" || type == "LDLayer") {
            printLine(fmt::format("ERROR: Batch nodes should not have {} as children.", type));
        }
    }
    return info;
}

// Children keep their file order. Layers may lie within layers, so this calls itself once for each
// nested one, as deep as the file goes. An unknown type is skipped.
LayerInfo layerWithDictionary(const Dict& dict) {
    LayerInfo info{containerOf(dict), {}};
    for (const Dict& child : dictsForKey(dict, "Children")) {
        const std::string type = child.stringForKey("NodeType");
        if (type == "LDSprite") info.children.emplace_back(spriteNodeWithDictionary(child));
        if (type == "LDBezier") info.children.emplace_back(bezierWithDictionary(child));
        if (type == "LDBatch") info.children.emplace_back(batchWithDictionary(child));
        if (type == "LDLayer") info.children.emplace_back(layerWithDictionary(child));
    }
    return info;
}

void readMotor(const Dict& dict, JointInfo& info) {
    info.hasMotor = dict.boolForKey("EnableMotor");
    info.motorSpeed = dict.floatForKey("MotorSpeed");
}

// The caller names the two limit keys, because a pivot stores angles and a piston stores
// translations in the same fields.
void readLimits(const Dict& dict, std::string_view lowerKey, std::string_view upperKey, JointInfo& info) {
    info.hasLimits = dict.boolForKey("EnableLimit");
    info.lowerLimit = dict.floatForKey(lowerKey);
    info.upperLimit = dict.floatForKey(upperKey);
}

/// Only the kind's own keys are asked for, since each missing one makes a line on the console.
void readJointSettings(const Dict& dict, JointInfo& info) {
    switch (info.kind) {
        case JointKind::Wheel:
            readMotor(dict, info);
            info.axis = dict.pointForKey("Axis");
            info.maxTorque = dict.floatForKey("MaxTorque");
            // A wheel has a spring as well, under the same two keys as a distance joint.
            [[fallthrough]];
        case JointKind::Distance:
            info.frequency = dict.floatForKey("Frequency");
            info.damping = dict.floatForKey("Damping");
            break;
        case JointKind::Pivot:
            readMotor(dict, info);
            readLimits(dict, "LowerAngle", "UpperAngle", info);
            info.maxTorque = dict.floatForKey("MaxTorque");
            break;
        case JointKind::Piston:
            readMotor(dict, info);
            readLimits(dict, "LowerTranslation", "UpperTranslation", info);
            info.axis = dict.pointForKey("Axis");
            info.maxForce = dict.floatForKey("MaxMotorForce");
            break;
        case JointKind::Pulley:
            info.groundA = dict.pointForKey("GroundAnchorRelativeA");
            info.groundB = dict.pointForKey("GroundAnchorRelativeB");
            info.ratio = dict.floatForKey("Ratio");
            break;
        case JointKind::Friction:
            info.maxForce = dict.floatForKey("MaxForce");
            info.maxTorque = dict.floatForKey("MaxTorque");
            break;
        // Gear and Weld have no settings to read here. Numbers that name no kind, such as 7, end
        // here too and keep the defaults.
        default: break;
    }
}

// The type is cast unchecked, unlike a body's. `JointKind` is an `int` underneath, so any number
// can be held, and whoever switches on the kind needs a default case.
JointInfo jointWithDictionary(const Dict& dict) {
    JointInfo info{.uniqueName = dict.stringForKey("UniqueName"),
                   .tag = wholeForKey(dict, "Tag"),
                   .kind = static_cast<JointKind>(wholeForKey(dict, "Type")),
                   .objectA = dict.stringForKey("ObjectA"),
                   .objectB = dict.stringForKey("ObjectB"),
                   .anchorA = dict.pointForKey("AnchorA"),
                   .anchorB = dict.pointForKey("AnchorB"),
                   .ignoresAnchors = dict.boolForKey("CenterOfMass")};
    readJointSettings(dict, info);
    return info;
}

// The material keys lie beside the box and the tags, not in a dictionary of their own. One
// material serves all four sides, while each side has its own tag.
WorldBoundaryInfo boundaryWithDictionary(const Dict& dict) {
    return {.box = dict.rectForKey("WBRect"),
            .material = materialOf(dict, false),
            .tagTop = wholeForKey(dict, "TagTop"),
            .tagLeft = wholeForKey(dict, "TagLeft"),
            .tagRight = wholeForKey(dict, "TagRight"),
            .tagBottom = wholeForKey(dict, "TagBottom")};
}

// Frames keep their file order, which is the order of the animation. A frame without notifications
// gets an empty map.
AnimationInfo animationWithDictionary(const Dict& dict) {
    AnimationInfo info{.uniqueName = dict.stringForKey("UniqueName"),
                       .sheetName = dict.stringForKey("SheetName"),
                       .sheetImage = dict.stringForKey("SheetImage"),
                       .playback = playbackOf(dict)};
    for (const Dict& frame : dictsForKey(dict, "Frames")) {
        info.frames.push_back({frame.stringForKey("spriteframe"), frame.floatForKey("delayPerUnit"),
                               dictOrEmpty(frame, "notifications").tableWithKeysAndObjects()});
    }
    return info;
}

SheetInfo sheetWithDictionary(const Dict& dict, const std::string& documentName) {
    SheetInfo info{.image = dict.stringForKey("SheetImage"), .size = dict.sizeForKey("NpotSize")};
    const Dict sprites = dictOrEmpty(dict, "Sheet_Sprites_Info");
    for (const std::string& name : sprites.allKeys()) {
        const Dict* entry = sprites.dictForKey(name);
        if (!entry) continue;
        SpriteInfo sprite = spriteWithDictionary(*entry, documentName);
        // Set before the sprite goes into its shared pointer, since `SpriteInfoPtr` points to a
        // const value.
        sprite.frame = dictOrEmpty(*entry, "TextureProperties").rectForKey("Frame");
        info.sprites[name] = std::make_shared<SpriteInfo>(std::move(sprite));
    }
    return info;
}

}  // namespace

std::optional<LevelInfo> readLevel(std::string_view text) {
    const Dict root = Dict::initWithContentOfFile(text);
    // Both marks must match before anything else is read. A missing one does not equal its
    // constant, so a foreign text gives nothing instead of an empty level.
    if (root.stringForKey("Author") != kLevelAuthor || root.stringForKey("CreatedWith") != kLevelFormat) {
        return std::nullopt;
    }
    const Dict scene = dictOrEmpty(root, "ScenePreference");
    LevelInfo info{.safeFrame = scene.pointForKey("SafeFrame"),
                   .gameWorld = scene.rectForKey("GameWorld"),
                   .backgroundColor = colorForKey(scene, "BackgroundColor"),
                   .gravity = root.pointForKey("Gravity")};
    if (const Dict* boundary = root.dictForKey("WBInfo")) info.boundary = boundaryWithDictionary(*boundary);
    for (const Dict& node : dictsForKey(root, "NODES_INFO")) {
        // At the top only layers count; a sprite or curve outside a layer is ignored. File order
        // is kept, because the last layer is taken for the main one.
        if (node.stringForKey("NodeType") == "LDLayer") info.layers.push_back(layerWithDictionary(node));
    }
    for (const Dict& joint : dictsForKey(root, "JOINTS_INFO")) info.joints.push_back(jointWithDictionary(joint));
    return info;
}

// There is no check of the author here: a text without the two lists gives an empty document.
// Sheets and animations are filed by name, so a later entry replaces an earlier one of the same
// name.
SpriteDocumentInfo readSpriteDocument(std::string_view text, const std::string& documentName) {
    const Dict root = Dict::initWithContentOfFile(text);
    SpriteDocumentInfo info;
    for (const Dict& sheet : dictsForKey(root, "SHEETS_INFO")) {
        info.sheets[sheet.stringForKey("SheetName")] = sheetWithDictionary(sheet, documentName);
    }
    for (const Dict& animation : dictsForKey(root, "SD_ANIMATIONS_LIST")) {
        info.animations[animation.stringForKey("UniqueName")] = animationWithDictionary(animation);
    }
    return info;
}

}  // namespace tolvo::level_doc
