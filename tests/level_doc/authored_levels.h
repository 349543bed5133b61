#pragma once

#include <gmock/gmock.h>

#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "tests/level_doc/support/level_doc_test.h"
#include "tools/baker/documents/level_documents.h"

namespace tolvo::level_doc {

/// Writes levels with the baker's writer into a resources folder of its own, and loads them from there. Their
/// sprites come from "toys.sprites", whose frames "a", "b" and "c" are 10, 20 and 30 wide.
class AuthoredLevels : public LevelDocTest {
protected:
    AuthoredLevels() : LevelDocTest([](EngineOptions& o) { o.folders.resources = o.folders.documents; }) {
        physics().setGravity({});
        setLevelPath("road");
        plant("road/sprites/toys.png", encodePng(Bitmap(60, 10, {255, 0, 0, 255})));
        SheetInfo& sheet = document.sheets["toys"] = {.image = "toys.png", .size = {60, 10}};
        sheet.sprites["a"] = shared({.frame = {0, 0, 10, 10}, .physics = box(BodyKind::Kinematic)});
        sheet.sprites["b"] = shared({.frame = {10, 0, 30, 10}});
        sheet.sprites["c"] = shared({.frame = {30, 0, 60, 10}});
    }

    static void plant(const std::string& name, const std::string& bytes) {
        const FilePath path{name, BaseDir::Documents};
        ASSERT_TRUE(files().makeFolders(path.parent()));
        ASSERT_TRUE(files().write(path, bytes));
    }

    static SpriteInfoPtr shared(SpriteInfo info) { return std::make_shared<SpriteInfo>(std::move(info)); }
    static PhysicsInfo box(BodyKind kind) { return {.kind = kind, .fixtures = {{.size = {10, 10}}}}; }

    static SpriteInfoPtr sprite(const std::string& name, SpriteInfo info = {}) {
        info.uniqueName = name;
        if (info.spriteName.empty()) info.spriteName = "a";
        info.sheetName = "toys";
        info.documentName = "toys.sprites";
        info.sheetImage = "toys.png";
        return shared(std::move(info));
    }

    /// Loads a level of these nodes and joints, and gives its sprite "it", if it has one.
    LDSprite* play(std::vector<NodeInfo> nodes, std::vector<JointInfo> joints = {}, Vec2 offset = {}) {
        plant("road/sprites/toys.sprites", baker::spriteDocumentText(document));
        plant("road/one.level",
              baker::levelText({.layers = {{{"MAIN_LAYER"}, std::move(nodes)}}, .joints = std::move(joints)}));
        level.reset();
        level = loadLevel("one", {.offset = offset, .isPhysics = true, .startAllPaths = true});
        return level->spriteWithUniqueName("it");
    }

    SpriteDocumentInfo document;
    Owned<LevelDocLoader> level;
};

inline std::string consoleOf(const Callback& work) {
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

}  // namespace tolvo::level_doc
