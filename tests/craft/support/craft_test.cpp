/*
 * Gives each craft test a private resource folder with a small figure planted in it, and helpers
 * that drag a finger along a piece's path. The folder is made of links to the shipped resources;
 * those folders that the tests write to are first unfolded into real ones, so a planted file
 * replaces a link and not the shipped file behind it. This happens in a hook handed to the base
 * class, which then works with the changed options. The listed sizes of the planted pictures are
 * gathered in one table and written once, after the last picture.
 */
#include "tests/craft/support/craft_test.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "craft/cut_object.h"
#include "craft/spine_json.h"
#include "engine/display/display.h"
#include "engine/texture/png.h"
#include "figures/figure_paths.h"
#include "tools/simulator/driver.h"

namespace tolvo::craft {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSkeleton = "assets/spine/shape/test/course_kite/export/skeleton.json";
constexpr const char* kSheets = "assets/spine/shape/material/";
constexpr int kHdDensity = 2;

// One slot of the kite, with its place as the skeleton file has it: y upward and angles
// anticlockwise. An empty `name` makes a slot without a picture. Pictures are made from `width`
// alone, so a part has to be square.
struct Part {
    const char* slot;
    const char* name;
    double x, y, rotation, width, height;
    /// The transparent margin of the full-size picture, in units.
    int margin;
};

constexpr Part kParts[] = {
    {"name_sail_material_a_order_10_manual_1", "sail", 0, 0, 0, 40, 40, 10},
    {"name_tail_material_a_order_9_manual_2", "tail", 0, -40, 0, 20, 20, 0},
    {"name_empty", "", 0, 0, 0, 0, 0, 0},
    {"name_bow_material_b_order_1", "bow", 40, 0, 90, 20, 20, 0},
    {"name_knot_material_c_order_1", "knot", 30, -10, 0, 20, 20, 0},
    {"name_string", "string", 0, 30, 0, 10, 10, 0},
};

struct Sheet {
    const char* slot;
    const char* name;
    double x, y, rotation;
    /// Of its picture.
    double size;
};

constexpr Sheet kSheetsLaid[] = {
    {"name_a_color_c25e0c", "a", -500, 300, 4, 400},
    {"name_b", "b", 0, 300, -3, 400},
    {"name_c", "c", 500, 300, 0, 80},
    {"name_d", "d", 0, -300, 0, 400},
};
constexpr double kSheetSize = 400;

/// Makes the entry at `path` below `root` a folder of its own, whose entries link to those of the folder that it
/// stood for, and so every folder on the way.
void unfold(const fs::path& root, const std::string& path) {
    // Walks down one path component at a time. A folder that is already real is left alone, so
    // paths with a common beginning can be unfolded one after the other.
    fs::path at = root;
    for (const auto& part : fs::path(path)) {
        at /= part;
        if (fs::is_symlink(at)) {
            // The target has to be read before the link is removed, for it is known from the link
            // alone.
            const fs::path target = fs::read_symlink(at);
            fs::remove(at);
            fs::create_directory(at);
            if (fs::is_directory(target)) {
                for (const auto& entry : fs::directory_iterator(target)) {
                    fs::create_symlink(entry.path(), at / entry.path().filename());
                }
            }
        } else if (!fs::exists(at)) {
            fs::create_directory(at);
        }
    }
}

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // Opening a link for writing would follow it and overwrite the shipped file, so the link goes
    // first.
    if (fs::is_symlink(file)) fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string square(int side, int margin, Pixel colour) {
    Bitmap bitmap(side, side);
    // Pixels within `margin` of an edge stay as the bitmap was made. A side of 200 with a margin
    // of 20 gets an inner square of 160.
    for (int y = margin; y < side - margin; ++y) {
        for (int x = margin; x < side - margin; ++x) bitmap.at(x, y) = colour;
    }
    return encodePng(bitmap);
}

Json skeletonOf(const Json& slots, const Json& skin) {
    return {{"bones", Json::array({{{"name", "root"}}})}, {"slots", slots}, {"skins", {{"default", skin}}}};
}

/// Plants the kite, its sheets and anything of the craft's that the shipped resources still lack.
void plantKite(const std::string& root, Json& sizes) {
    // `put` just writes the file; `picture` also enters its size in units in the table, which can
    // differ from its size in pixels.
    const auto put = [&](const std::string& name, const std::string& bytes) { write(fs::path(root) / name, bytes); };
    const auto picture = [&](const std::string& name, Size listed, const std::string& bytes) {
        put(name, bytes);
        sizes[name] = {listed.width, listed.height};
    };
    const figures::FigurePaths paths = figures::FigurePaths::of("test/course_kite");
    const Pixel ink{40, 50, 70, 255}, white{255, 255, 255, 255};

    Json slots = Json::array(), skin = Json::object();
    Json frames = Json::array(), frameIndex = Json::object();
    double sheetX = 0;
    for (const Part& part : kParts) {
        Json slot = {{"name", part.slot}, {"bone", "root"}};
        // A slot without a name is still listed below, but gets no attachment, no files and no
        // thumbnail, which leaves the gap in the numbering that the layout tests count on.
        if (*part.name) {
            slot["attachment"] = part.name;
            skin[part.slot][part.name] = {{"x", part.x},
                                          {"y", part.y},
                                          {"rotation", part.rotation},
                                          {"width", part.width},
                                          {"height", part.height}};
            // For the sail, 40 units in the skeleton become 100 at full size and 200 pixels at 2
            // pixels a unit; its margin of 10 units becomes 20 pixels, which leaves 160 pixels or
            // 80 units opaque.
            const double full = part.width * kScaleRatio;
            const int pixels = static_cast<int>(full) * kHdDensity;
            const std::string name = std::string(part.name) + ".png";
            picture(paths.imageHdPath + name, {full, full}, square(pixels, part.margin * kHdDensity, ink));
            picture(paths.imagePath + name, {part.width, part.width}, square(static_cast<int>(part.width), 0, ink));
            picture(paths.maskPath + name, {full, full}, square(static_cast<int>(full), 0, white));
            picture(paths.outlinePath + name, {part.width, part.width}, square(static_cast<int>(full), 0, white));
            frames.push_back({{"x", sheetX}, {"y", 0}, {"width", full}, {"height", full}});
            // Taken after the push, so the indexes count from 1: the sail is frame 1 and the tail
            // frame 2.
            frameIndex[part.name] = frames.size();
            // The frames stand side by side in one row. With the five pictures of 100, 50, 50, 50
            // and 25 units the row ends at 275, which is then the width of the thumbnail sheet.
            sheetX += full;
        }
        slots.push_back(slot);
    }
    put(kSkeleton, skeletonOf(slots, skin).dump());
    Bitmap thumbs(static_cast<int>(sheetX), 100, ink);
    put(paths.thumbPath, encodePng(thumbs));
    Json sheet = {{"frames", frames}, {"sheetContentWidth", sheetX}, {"sheetContentHeight", 100}};
    // The description lies beside the picture under the same name; the 4 characters cut off are
    // the dot and a three-letter extension.
    put(paths.thumbPath.substr(0, paths.thumbPath.size() - 4) + ".json",
        Json{{"sheet", sheet}, {"frameIndex", frameIndex}}.dump());

    Json sheetSlots = Json::array(), sheetSkin = Json::object();
    for (const Sheet& laid : kSheetsLaid) {
        sheetSlots.push_back({{"name", laid.slot}, {"bone", "root"}, {"attachment", laid.name}});
        sheetSkin[laid.slot][laid.name] = {
            {"x", laid.x}, {"y", laid.y}, {"rotation", laid.rotation}, {"width", kSheetSize}, {"height", kSheetSize}};
        // The listed size is the sheet's own `size`, while the skeleton above gives 400 to each of
        // them. For "c" the two differ, 80 against 400.
        picture(std::string(kSheets) + "images/" + laid.name + ".png", {laid.size, laid.size},
                encodePng(Bitmap(100, 100, {230, 120, 40, 255})));
    }
    put(paths.layoutJsonFile, skeletonOf(sheetSlots, sheetSkin).dump());

    // Until the craft's own pictures and sounds ship, stand-ins keep the tests apart from the art.
    for (const auto& [name, side] : {std::pair{"assets/images/scene/draw/dragDot1.png", 210.0},
                                     {"assets/images/brushes/brushMarker.png", 64.0},
                                     {"assets/images/scene/draw/bg.png", 400.0},
                                     {"assets/images/scene/draw/back.png", 300.0}}) {
        // A picture that the table already lists is kept, so the shipped one wins as soon as there
        // is one.
        if (!sizes.contains(name)) picture(name, {side, side}, square(32, 4, white));
    }
    for (const char* sound : {"assets/audios/cut.mp3", "assets/audios/drag_paper.mp3"}) {
        if (!fs::exists(fs::path(root) / sound))
            fs::create_symlink(fs::path(root) / "assets/audios/fit_one.mp3", fs::path(root) / sound);
    }
}

void useOwnResources(EngineOptions& options) {
    // The private copy lives in the test's documents folder. At first each top entry is a single
    // link, which costs little however large the resources are.
    const fs::path own = fs::path(options.folders.documents) / "resources";
    fs::create_directories(own);
    for (const auto& entry : fs::directory_iterator(options.folders.resources)) {
        fs::create_symlink(entry.path(), own / entry.path().filename());
    }
    // Folders that receive files have to be real before anything is planted. Below a folder that
    // is still a link, a write would go through to the shipped resources.
    for (const char* folder :
         {"assets/spine/shape/material/images", "assets/spine/shape/material/export", "assets/spine/shape_ext",
          "assets/spine/shape_sprites", "assets/images/scene/draw", "assets/images/brushes", "assets/audios"}) {
        unfold(own, folder);
    }
    // Unfolding the folders above has made `assets` real and this table a link in it, which
    // `read_symlink` needs. The table is read from the shipped file, extended by `plantKite` and
    // then written over the link.
    const fs::path table = own / "assets/image_info.json";
    Json sizes = Json::parse(std::ifstream(fs::read_symlink(table)));
    plantKite(own.string(), sizes);
    write(table, sizes.dump());
    options.folders.resources = own.string();
}

}  // namespace

// The base class runs the hook before `parent` is made, since the stage exists only once the base
// is built.
CraftTest::CraftTest() : UiTest(useOwnResources), parent(display::newGroup(stage())) {
    cues.init();
}

std::string CraftTest::figureFile(const std::string& name) {
    return "assets/spine/shape/test/course_kite/" + name;
}

CutInfo CraftTest::cutInfo() {
    const figures::FigurePaths paths = figures::FigurePaths::of(kFigure);
    // The callbacks hold `this`, so the record must not be used after the fixture is gone. The
    // condition keeps the parts whose slot names a material: sail, tail, bow and knot, but not the
    // string.
    return {.thumbPath = paths.thumbPath,
            .basePathInfo = BasePathInfo::of(kFigure),
            .layoutJsonFile = paths.layoutJsonFile,
            .materialsData = spine_json::decode(paths.roleJsonFile).setting.listByCondition("material"),
            .parent = parent,
            .onComplete = [this] { ++completions; },
            .onCutOff = [this](CutImage& image) { cutOff.push_back(image.name); }};
}

void CraftTest::plant(const std::string& name, const std::string& bytes) const {
    // The options were pointed at the private folder by the hook, so this lands there.
    write(fs::path(options.folders.resources) / name, bytes);
}

void CraftTest::unplant(const std::string& name) const {
    // Removing a link leaves its target as it was, and a name that is not there is no error.
    fs::remove(fs::path(options.folders.resources) / name);
}

// Converts at the time of the call, so a piece that has moved since gives a new point.
Vec2 CraftTest::onScreen(const CutObject& piece, int index) {
    return piece.localToContent(piece.walk().outlinePoints.at(index));
}

void CraftTest::traceAlong(const CutObject& piece, int last) {
    constexpr int kIgnoredMoves = 5;
    constexpr int kMovesPerSegment = 3;
    const Vec2 start = onScreen(piece, 0);
    sim::down(start);
    // The offsets alternate between 0.1 and 0.2, so each of these moves differs from the one
    // before while the finger hardly leaves the start.
    for (int i = 0; i < kIgnoredMoves; ++i) sim::moveTo(start + Vec2{0.1 * (1 + i % 2), 0});
    const int way = last < 0 ? -1 : 1;
    Vec2 at = start;
    // `last * way` is the number of segments. For a `last` of -3 the loop runs three times and
    // visits the points -1, -2 and -3; for 0 it is skipped and the finger lifts where it went
    // down.
    for (int i = 1; i <= last * way; ++i) {
        const Vec2 next = onScreen(piece, i * way);
        // The factor 1.0 keeps the division from being done in integers. The third step has a
        // fraction of exactly 1 and so ends on the point itself.
        for (int step = 1; step <= kMovesPerSegment; ++step) sim::moveTo(lerp(at, next, 1.0 * step / kMovesPerSegment));
        at = next;
    }
    sim::up(at);
}

}  // namespace tolvo::craft
