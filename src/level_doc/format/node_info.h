#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/physics/fixture.h"

// What level files and sprite documents say, as plain values. The game reads them and the baker writes them, so
// this header needs no library. The defaults suit an author; a key that a file lacks reads as zero or false.
namespace tolvo::level_doc {

inline constexpr std::string_view kLevelAuthor = "Tolvo";
inline constexpr std::string_view kLevelFormat = "LevelDoc";
inline constexpr std::string_view kMainLayerName = "MAIN_LAYER";

/// Behaviour scripts by trigger: "onLoad", "onRoleCollied" and the like.
using ActionScript = std::map<std::string, std::string>;

struct CustomClassInfo {
    std::string className;
    ActionScript properties;
};

enum class BodyKind { Static, Kinematic, Dynamic, None };

struct MaterialInfo {
    double density = 1;
    double friction = 1;
    double restitution = 0;
    bool isSensor = false;
    CollisionFilter filter;
};

using Outline = std::vector<Vec2>;

/// Its polygons, or without any a circle or a box.
struct FixtureInfo {
    std::string name;
    int tag = 0;
    MaterialInfo material;
    /// Convex, around the sprite's centre, with y up.
    std::vector<Outline> polygons;
    bool isCircle = false;
    /// Of the box. The width is also the circle's diameter.
    Size size;
    /// Of the box, with y down.
    Vec2 offset;
};

struct PhysicsInfo {
    /// Use the physics of the sprite document's sprite instead.
    bool isHandledByDocument = false;
    BodyKind kind = BodyKind::Static;
    std::vector<FixtureInfo> fixtures;
    bool isFixedRotation = false;
    bool isBullet = false;
    bool canSleep = true;
    double linearDamping = 0;
    double angularDamping = 0;
    double angularVelocity = 0;
    double gravityScale = 1;
    Vec2 linearVelocity;
};

struct TextureInfo {
    Vec2 position;
    Vec2 scale{1, 1};
    bool flipX = false;
    bool flipY = false;
    double angle = 0;
    double opacity = 1;
    bool isDrawable = true;
    Color color;
    int zOrder = 0;
    int tag = 0;
};

enum class PathOrientation { None, X, Y };

struct PathInfo {
    std::string name;
    bool flipX = false;
    bool flipY = false;
    bool isCyclic = false;
    bool isRelative = false;
    PathOrientation orientation = PathOrientation::None;
    bool restartsAtOtherEnd = false;
    /// Seconds for the whole path.
    double speed = 0.2;
    bool startsAtLaunch = false;
    bool startsAtEnd = false;
};

struct PlaybackInfo {
    int repetitions = 1;
    bool loops = false;
    bool restoresFirstFrame = false;
    /// Seconds.
    double delayPerUnit = 0.1;
    bool startsAtLaunch = false;
};

/// What a frame hands to those who listen to its animation.
using FrameNotifications = std::map<std::string, std::variant<bool, double, std::string>>;

struct LDAnimationFrameInfo {
    std::string frameName;
    double delayUnits = 1;
    FrameNotifications notifications;
};

struct AnimationInfo {
    std::string uniqueName;
    std::string sheetName;
    std::string sheetImage;
    PlaybackInfo playback;
    std::vector<LDAnimationFrameInfo> frames;
};

/// A sprite's use of an animation of a sprite document.
struct AnimationUse {
    std::string name;
    std::string documentName;
    PlaybackInfo playback;
};

struct SpriteInfo {
    std::optional<std::string> uniqueName;
    std::string spriteName;
    std::string sheetName;
    std::string documentName;
    std::string sheetImage;
    TextureInfo texture;
    /// In a sprite document: its place in the sheet.
    Bounds frame;
    std::optional<CustomClassInfo> customClass;
    std::optional<PhysicsInfo> physics;
    PathInfo path;
    /// The main one, which is of the sprite's own document, comes first.
    std::vector<AnimationUse> animations;
};

using SpriteInfoPtr = std::shared_ptr<const SpriteInfo>;

struct CurveInfo {
    Vec2 start;
    Vec2 startControl;
    Vec2 endControl;
    Vec2 end;
};

struct BezierInfo {
    std::string uniqueName;
    int tag = 0;
    int zOrder = 0;
    bool isClosed = false;
    bool isTile = false;
    bool isSimpleLine = false;
    bool isDrawable = false;
    bool isPath = false;
    Color color;
    double lineWidth = 1;
    Color lineColor;
    std::vector<CurveInfo> curves;
    BodyKind kind = BodyKind::None;
    MaterialInfo material;
    bool isFixedRotation = false;
    /// Solid polygons, in place of edges along the curves.
    std::vector<Outline> tiles;
    std::optional<CustomClassInfo> customClass;
};

struct ContainerInfo {
    std::string uniqueName;
    int zOrder = 0;
    std::optional<CustomClassInfo> customClass;
};

struct BatchInfo : ContainerInfo {
    std::string sheetImage;
    std::vector<SpriteInfoPtr> children;
};

struct LayerInfo;
using NodeInfo = std::variant<SpriteInfoPtr, BezierInfo, BatchInfo, LayerInfo>;

struct LayerInfo : ContainerInfo {
    std::vector<NodeInfo> children;
};

/// The values are the files' own. A file may hold others.
enum class JointKind : int { Distance, Pivot, Piston, Pulley, Gear, Wheel, Weld, Friction = 8 };

/// Each kind uses the settings that it has a meaning for.
struct JointInfo {
    std::string uniqueName;
    int tag = 0;
    JointKind kind = JointKind::Distance;
    std::string objectA;
    std::string objectB;
    /// From each sprite's position, before its scale.
    Vec2 anchorA;
    Vec2 anchorB;
    bool ignoresAnchors = false;
    double frequency = 0;
    double damping = 0;
    bool hasMotor = false;
    /// Anticlockwise, or against the axis.
    double motorSpeed = 0;
    double maxTorque = 0;
    double maxForce = 0;
    bool hasLimits = false;
    /// Degrees for a pivot, half units for a piston.
    double lowerLimit = 0;
    double upperLimit = 0;
    Vec2 axis;
    Vec2 groundA;
    Vec2 groundB;
    double ratio = 1;
};

struct WorldBoundaryInfo {
    Bounds box;
    MaterialInfo material;
    int tagTop = 0;
    int tagLeft = 0;
    int tagRight = 0;
    int tagBottom = 0;
};

/// A ".level" file.
struct LevelInfo {
    Vec2 safeFrame;
    Bounds gameWorld;
    Color backgroundColor;
    Vec2 gravity;
    std::optional<WorldBoundaryInfo> boundary;
    /// The last is the main layer.
    std::vector<LayerInfo> layers;
    std::vector<JointInfo> joints;
};

struct SheetInfo {
    std::string image;
    /// The size that the frames are measured on, however many pixels the image has.
    Size size;
    std::map<std::string, SpriteInfoPtr> sprites;
};

/// A ".sprites" file. Everything in it is listed by its name.
struct SpriteDocumentInfo {
    std::map<std::string, SheetInfo> sheets;
    std::map<std::string, AnimationInfo> animations;
};

}  // namespace tolvo::level_doc
