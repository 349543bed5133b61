/*
 * Writes levels and sprite documents as property list text. An overload of `write`, chosen by the
 * type of the thing, puts its keys into the dictionary that is already open and leaves opening it
 * to the caller. The helpers for optional entries, lists and polygons do that opening, and so the
 * overloads call each other down the tree. This is also how a material, a texture or playback
 * settings can share a dictionary with their owner's keys. Keys appear in the order of the calls.
 */
#include "tools/baker/documents/level_documents.h"

#include <span>

#include "tools/baker/documents/property_list_writer.h"

namespace tolvo::baker {
namespace {

using namespace level_doc;

/// Each `write` puts the keys of one thing into the dictionary that is open.
class DocumentWriter : public PropertyListWriter {
public:
    void write(const LevelInfo& level) {
        text("Author", kLevelAuthor);
        text("CreatedWith", kLevelFormat);
        dict("ScenePreference", [&] {
            point("SafeFrame", level.safeFrame);
            rect("GameWorld", level.gameWorld);
            color("BackgroundColor", level.backgroundColor);
        });
        point("Gravity", level.gravity);
        // A level without a boundary gets no such key at all.
        entry("WBInfo", level.boundary);
        list("NODES_INFO", level.layers);
        list("JOINTS_INFO", level.joints);
        // The key is written for every level, with an empty array.
        array("PARALLAX_INFO", [] {});
    }

    void write(const SpriteDocumentInfo& document) {
        // Both lists hold named entries, so their elements reach the overloads for pairs below,
        // where the first half supplies the name.
        list("SHEETS_INFO", document.sheets);
        list("SD_ANIMATIONS_LIST", document.animations);
    }

private:
    template <typename Info>
    void entry(std::string_view key, const std::optional<Info>& info) {
        // Absence is shown by leaving out the key, not by an empty dictionary.
        if (info) dict(key, [&] { write(*info); });
    }

    template <typename Infos>
    void list(std::string_view key, const Infos& infos) {
        // Unlike `entry`, this writes the key even when there is nothing to list. The elements are
        // dictionaries with an empty key, for which no key element is written.
        array(key, [&] {
            for (const auto& info : infos) dict({}, [&] { write(info); });
        });
    }

    void polygons(std::string_view key, const std::vector<Outline>& outlines) {
        // Gives an array of arrays, one for each outline, with its corners as point strings.
        array(key, [&] {
            for (const Outline& outline : outlines) {
                array({}, [&] {
                    for (const Vec2 corner : outline) point({}, corner);
                });
            }
        });
    }

    void write(const WorldBoundaryInfo& boundary) {
        rect("WBRect", boundary.box);
        // The material's keys land beside the rectangle and the tags, not in a dictionary of their
        // own.
        write(boundary.material);
        integer("TagTop", boundary.tagTop);
        integer("TagLeft", boundary.tagLeft);
        integer("TagRight", boundary.tagRight);
        integer("TagBottom", boundary.tagBottom);
    }

    void write(const CustomClassInfo& info) {
        text("ClassName", info.className);
        dict("ClassRepresentation", [&] {
            // Triggers become keys and scripts their values. Both pass the writer's check, so
            // neither may hold a '<' or a line break.
            for (const auto& [trigger, script] : info.properties) text(trigger, script);
        });
    }

    void write(const MaterialInfo& material) {
        real("Density", material.density);
        real("Friction", material.friction);
        real("Restitution", material.restitution);
        flag("IsSensor", material.isSensor);
        integer("Category", material.filter.categoryBits);
        integer("Mask", material.filter.maskBits);
        integer("Group", material.filter.groupIndex);
    }

    void write(const FixtureInfo& fixture) {
        text("Name", fixture.name);
        integer("Tag", fixture.tag);
        write(fixture.material);
        // Polygons, circle flag and size are all written whatever the fixture's shape is.
        polygons("Fixture", fixture.polygons);
        flag("IsCircle", fixture.isCircle);
        real("LDWidth", fixture.size.width);
        real("LDHeight", fixture.size.height);
        point("LDShapePositionOffset", fixture.offset);
    }

    void write(const PhysicsInfo& physics) {
        flag("HandledBySD", physics.isHandledByDocument);
        // The enumerator's number goes into the file, so renumbering the kinds would change what
        // existing documents mean. The same holds for the path orientation and the kinds of
        // beziers and joints.
        integer("Type", static_cast<int>(physics.kind));
        list("SD_ComplexShapes", physics.fixtures);
        flag("FixedRot", physics.isFixedRotation);
        flag("IsBullet", physics.isBullet);
        flag("CanSleep", physics.canSleep);
        real("LinearDamping", physics.linearDamping);
        real("AngularDamping", physics.angularDamping);
        real("AngularVelocity", physics.angularVelocity);
        real("GravityScale", physics.gravityScale);
        point("LinearVelocity", physics.linearVelocity);
    }

    // The name and the frame are not among these keys; the sprite's overload writes them into the
    // same dictionary just before.
    void write(const TextureInfo& texture) {
        point("Position", texture.position);
        point("Scale", texture.scale);
        flag("FlipX", texture.flipX);
        flag("FlipY", texture.flipY);
        real("Angle", texture.angle);
        real("Opacity", texture.opacity);
        flag("IsDrawable", texture.isDrawable);
        color("Color", texture.color);
        integer("ZOrder", texture.zOrder);
        integer("Tag", texture.tag);
    }

    void write(const PathInfo& path) {
        text("PathName", path.name);
        flag("PathFlipX", path.flipX);
        flag("PathFlipY", path.flipY);
        flag("PathIsCyclic", path.isCyclic);
        flag("PathMoveDelta", path.isRelative);
        integer("PathOrientation", static_cast<int>(path.orientation));
        flag("PathOtherEnd", path.restartsAtOtherEnd);
        real("PathSpeed", path.speed);
        flag("PathStartAtLaunch", path.startsAtLaunch);
        // A yes or no here, but the key holds a number: 1 to start at the end, 0 otherwise.
        integer("PathStartPoint", path.startsAtEnd ? 1 : 0);
    }

    void write(const PlaybackInfo& playback) {
        integer("Repetitions", playback.repetitions);
        flag("Loop", playback.loops);
        flag("RestoreOriginalFrame", playback.restoresFirstFrame);
        real("DelayPerUnit", playback.delayPerUnit);
        flag("StartAtLaunch", playback.startsAtLaunch);
    }

    void write(const AnimationUse& use) {
        text("AnimName", use.name);
        text("SDScene", use.documentName);
        write(use.playback);
    }

    // Serves sprites placed in a level as well as those listed in a sheet, which arrive as copies
    // with their names filled in.
    void write(const SpriteInfo& sprite) {
        text("NodeType", "LDSprite");
        if (sprite.uniqueName) text("UniqueName", *sprite.uniqueName);
        text("SDSpriteName", sprite.spriteName);
        text("SDSheetName", sprite.sheetName);
        text("SDSceneName", sprite.documentName);
        text("SheetImage", sprite.sheetImage);
        dict("TextureProperties", [&] {
            // The sprite's name appears twice, here and as SDSpriteName in the outer dictionary.
            text("Name", sprite.spriteName);
            rect("Frame", sprite.frame);
            write(sprite.texture);
        });
        entry("CustomClassInfo", sprite.customClass);
        entry("PhysicProperties", sprite.physics);
        // An empty name means that the sprite follows no path, and the whole dictionary is left
        // out.
        if (!sprite.path.name.empty()) dict("PathProperties", [&] { write(sprite.path); });
        // front() and subspan(1) below need at least one animation.
        if (sprite.animations.empty()) return;
        dict("AnimationsProperties", [&] {
            // The first animation's keys stand directly in this dictionary and the others go into
            // a list within it. Three animations give one here and two in the list; a single one
            // leaves the list empty.
            write(sprite.animations.front());
            list("OtherAnimations", std::span(sprite.animations).subspan(1));
        });
    }

    // Lets `list` walk sprites that are held by pointer; each must point to a sprite.
    void write(const SpriteInfoPtr& sprite) { write(*sprite); }

    void write(const CurveInfo& curve) {
        point("StartPoint", curve.start);
        point("StartControlPoint", curve.startControl);
        point("EndControlPoint", curve.endControl);
        point("EndPoint", curve.end);
    }

    void write(const BezierInfo& bezier) {
        text("NodeType", "LDBezier");
        dict("TextureProperties", [&] {
            text("UniqueName", bezier.uniqueName);
            integer("Tag", bezier.tag);
            integer("ZOrder", bezier.zOrder);
            flag("IsClosed", bezier.isClosed);
            flag("IsTile", bezier.isTile);
            flag("IsSimpleLine", bezier.isSimpleLine);
            flag("IsDrawable", bezier.isDrawable);
            flag("IsPath", bezier.isPath);
            color("Color", bezier.color);
            real("LineWidth", bezier.lineWidth);
            color("LineColor", bezier.lineColor);
            list("Curves", bezier.curves);
        });
        // This dictionary is written for every bezier, while a sprite's physics may be missing.
        // The two keys are also spelt differently, PhysicsProperties here and PhysicProperties
        // there, and each has to stay as it is for its node type.
        dict("PhysicsProperties", [&] {
            integer("Type", static_cast<int>(bezier.kind));
            write(bezier.material);
            flag("FixedRot", bezier.isFixedRotation);
            polygons("TileVertices", bezier.tiles);
        });
        entry("CustomClassInfo", bezier.customClass);
    }

    // Batches and layers begin with the same keys. They call this before writing anything of their
    // own, so the node type leads the dictionary.
    void writeContainer(std::string_view nodeType, const ContainerInfo& container) {
        text("NodeType", nodeType);
        text("UniqueName", container.uniqueName);
        integer("ZOrder", container.zOrder);
        entry("CustomClassInfo", container.customClass);
    }

    void write(const BatchInfo& batch) {
        writeContainer("LDBatch", batch);
        text("SheetImage", batch.sheetImage);
        list("Children", batch.children);
    }

    void write(const LayerInfo& layer) {
        writeContainer("LDLayer", layer);
        list("Children", layer.children);
    }

    void write(const NodeInfo& node) {
        // Picks the overload for whatever the node holds. A new kind of node needs a `write` of
        // its own, since without one it could convert back to a NodeInfo and end up here again
        // without end.
        std::visit([this](const auto& info) { this->write(info); }, node);
    }

    void write(const JointInfo& joint) {
        // Three keys change their name with the kind: a piston has MaxMotorForce, LowerTranslation
        // and UpperTranslation where the others have MaxForce, LowerAngle and UpperAngle. The
        // rest, such as the ground anchors and the ratio, is written for all kinds.
        const bool isPiston = joint.kind == JointKind::Piston;
        text("UniqueName", joint.uniqueName);
        integer("Tag", joint.tag);
        integer("Type", static_cast<int>(joint.kind));
        text("ObjectA", joint.objectA);
        text("ObjectB", joint.objectB);
        point("AnchorA", joint.anchorA);
        point("AnchorB", joint.anchorB);
        flag("CenterOfMass", joint.ignoresAnchors);
        real("Frequency", joint.frequency);
        real("Damping", joint.damping);
        flag("EnableMotor", joint.hasMotor);
        real("MotorSpeed", joint.motorSpeed);
        real("MaxTorque", joint.maxTorque);
        real(isPiston ? "MaxMotorForce" : "MaxForce", joint.maxForce);
        flag("EnableLimit", joint.hasLimits);
        real(isPiston ? "LowerTranslation" : "LowerAngle", joint.lowerLimit);
        real(isPiston ? "UpperTranslation" : "UpperAngle", joint.upperLimit);
        point("Axis", joint.axis);
        point("GroundAnchorRelativeA", joint.groundA);
        point("GroundAnchorRelativeB", joint.groundB);
        real("Ratio", joint.ratio);
    }

    // The parameter matches a map's element type exactly, const key included, so that no converted
    // copy is made for each entry.
    void write(const std::pair<const std::string, SheetInfo>& namedSheet) {
        const SheetInfo& sheet = namedSheet.second;
        text("SheetName", namedSheet.first);
        text("SheetImage", sheet.image);
        size("NpotSize", sheet.size);
        dict("Sheet_Sprites_Info", [&] {
            for (const auto& [name, listed] : sheet.sprites) {
                // The place in the list decides the name, sheet and image, whatever the sprite
                // itself says. They are set on a copy so that the document stays unchanged.
                SpriteInfo sprite = *listed;
                sprite.spriteName = name;
                sprite.sheetName = namedSheet.first;
                sprite.sheetImage = sheet.image;
                // Sprites are keyed by name here, while the entries written by `list` have no key.
                dict(name, [&] { write(sprite); });
            }
        });
    }

    void write(const LDAnimationFrameInfo& frame) {
        text("spriteframe", frame.frameName);
        real("delayPerUnit", frame.delayUnits);
        dict("notifications", [&] {
            for (const auto& [key, value] : frame.notifications) {
                // A value holds one type at a time, so at most one of these three lines writes
                // something, and the type decides the element.
                if (const auto* truth = std::get_if<bool>(&value)) flag(key, *truth);
                if (const auto* number = std::get_if<double>(&value)) real(key, *number);
                if (const auto* words = std::get_if<std::string>(&value)) text(key, *words);
            }
        });
    }

    void write(const std::pair<const std::string, AnimationInfo>& namedAnimation) {
        const auto& [name, animation] = namedAnimation;
        text("UniqueName", name);
        text("SheetName", animation.sheetName);
        text("SheetImage", animation.sheetImage);
        // Repetitions, delay and the other playback keys join the animation's own, just as they do
        // where a sprite uses an animation.
        write(animation.playback);
        list("Frames", animation.frames);
    }
};

template <typename Info>
std::string textOf(const Info& info) {
    // Each text gets a fresh writer, and document() runs the callback inside the root dictionary,
    // which is the open one that `write` expects.
    DocumentWriter writer;
    return writer.document([&] { writer.write(info); });
}

}  // namespace

std::string levelText(const LevelInfo& level) {
    return textOf(level);
}

std::string spriteDocumentText(const SpriteDocumentInfo& document) {
    return textOf(document);
}

}  // namespace tolvo::baker
