/*
 * Checks the craft figures: one suite bakes the real penguin and compares its files with each
 * other and with the drawing, and a separate test feeds faulty lists to a small bench. The penguin
 * is baked once for its suite, and its tests then read the same folder without changing it. They
 * take names, sizes and places from the exported skeleton and look up the pictures those names
 * lead to. Expected sizes come from the baker's own constants, so a changed constant moves both
 * sides together.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/baker/workbench.h"
#include "tools/baker/art/svg.h"
#include "tools/baker/craft/craft_figure.h"
#include "tools/baker/craft/craft_jobs.h"

namespace tolvo::baker {
namespace {

using nlohmann::json;

// A point outside the picture counts as clear, so callers may ask for neighbours across the
// border. Pixels lie row by row with alpha in the top byte.
double alphaAt(const Picture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return 0;
    return (picture.pixels()[y * picture.width() + x] >> 24) / 255.0;
}

// Unlike alphaAt this does not check its range, so x and y must lie inside the picture. It is
// meant for masks, which hold their coverage in red.
double redAt(const Picture& picture, int x, int y) {
    return (picture.pixels()[y * picture.width() + x] >> 16 & 0xff) / 255.0;
}

Size sizeOf(const Picture& picture) {
    return picture.size();
}

/// The pixels where a picture is at least half opaque.
std::vector<Vec2> edgePixels(const Picture& picture) {
    // Keeps just the rim: a pixel at least half opaque with one of its four neighbours below half.
    // A shape that touches the picture's border has a rim there too, since alphaAt gives 0
    // outside.
    std::vector<Vec2> edge;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inside = alphaAt(picture, x, y) >= 0.5;
            if (inside && (alphaAt(picture, x + 1, y) < 0.5 || alphaAt(picture, x - 1, y) < 0.5 ||
                           alphaAt(picture, x, y + 1) < 0.5 || alphaAt(picture, x, y - 1) < 0.5)) {
                edge.push_back({static_cast<double>(x), static_cast<double>(y)});
            }
        }
    }
    return edge;
}

/// The whole penguin, baked from the real content into a build folder of the test's own.
class Penguin : public testing::Test {
protected:
    // Runs once, before the suite's first test. finishAssets comes after the bake because the
    // tests look up sizes in image_info.json, and a bake with errors returns before it.
    static void SetUpTestSuite() {
        bench_ = new ScratchFolder;
        Baker baker({"craft", TOLVO_CONTENT, bench_->path(), 1});
        addCraftJobs(baker);
        const Baker::Report report = baker.run();
        ASSERT_THAT(report.errors, testing::IsEmpty());
        finishAssets(bench_->path(), {"craft"});
    }
    static void TearDownTestSuite() { delete bench_; }

    static std::string asset(const std::string& path) { return bench_->path() + "/assets/" + path; }
    static Picture picture(const std::string& path) { return Picture::load(asset(path)); }
    static json document(const std::string& path) { return json::parse(disk::read(asset(path)).value()); }
    // Gives the size that the list states, which may differ from the file's pixels. A path that is
    // not listed throws.
    static Size listed(const std::string& path) {
        const json row = document("image_info.json").at("assets/" + path);
        return {row[0].get<double>(), row[1].get<double>()};
    }
    // Cuts one named picture out of a sheet. The frame index counts from 1, hence the subtraction,
    // and cropped takes the two corners, hence x plus width and y plus height.
    static Picture frame(const std::string& sheet, const std::string& name) {
        const json description = document(sheet + ".json");
        const json& box = description["sheet"]["frames"][description["frameIndex"][name].get<int>() - 1];
        return picture(sheet + ".png")
            .cropped({box["x"], box["y"], box["x"].get<double>() + box["width"].get<double>(),
                      box["y"].get<double>() + box["height"].get<double>()});
    }

    static constexpr const char* kShape = "spine/shape/penguins/course_penguin/";
    static constexpr const char* kExtras = "spine/shape_ext/penguins/course_penguin/";
    static constexpr const char* kSprites = "spine/shape_sprites/penguins/course_penguin/";

    // Owned by the suite: made in SetUpTestSuite, deleted in TearDownTestSuite and shared by the
    // tests between, which is why it is static.
    static ScratchFolder* bench_;
};

ScratchFolder* Penguin::bench_ = nullptr;

TEST_F(Penguin, ShipsEveryVariantOfAPartAtItsSizeAndFromItsOneShape) {
    const json skeleton = document(std::string(kShape) + "export/skeleton.json");
    ASSERT_EQ(skeleton["slots"].size(), 10U);
    for (const json& slot : skeleton["slots"]) {
        const std::string name = slot["attachment"];
        SCOPED_TRACE(name);
        // A skin is keyed by slot name and then by attachment name; the attachment's name is also
        // the file name of each variant.
        const json& region = skeleton["skins"]["default"][slot["name"].get<std::string>()][name];
        const Size layout{region["width"], region["height"]};
        const Size full = layout * kCraftScale;
        // The grown variants have a margin on both sides, so it is added twice to each dimension,
        // and a pixel of the shape is found in them one margin further right and down.
        const Size grown{full.width + 2 * kEdgeGrow, full.height + 2 * kEdgeGrow};
        const Size track{full.width + 2 * kTrackGrow, full.height + 2 * kTrackGrow};
        const std::string file = name + ".png";

        const Picture hd = picture(kShape + std::string("images_hd/") + file);
        const Picture mask = picture(kExtras + std::string("masks/") + file);
        const Picture outline = picture(kExtras + std::string("outlines/") + file);
        const Picture edge = picture(kExtras + std::string("outlines2/") + file);
        const Picture trackMask = picture(kExtras + std::string("outline_masks/") + file);
        const std::pair<std::string, Size> sizes[] = {{kShape + std::string("images/") + file, layout},
                                                      {kShape + std::string("images_hd/") + file, full},
                                                      {kExtras + std::string("masks/") + file, full},
                                                      {kExtras + std::string("outlines/") + file, layout},
                                                      {kExtras + std::string("outlines2/") + file, grown},
                                                      {kExtras + std::string("outline_masks/") + file, track}};
        // The list and the files are checked apart, because the outline is listed at layout size
        // but drawn at full size.
        for (const auto& [path, size] : sizes) EXPECT_EQ(listed(path), size) << path;
        EXPECT_EQ(sizeOf(picture(kShape + std::string("images/") + file)), layout);
        EXPECT_EQ(sizeOf(hd), full);
        EXPECT_EQ(sizeOf(mask), full);
        EXPECT_EQ(sizeOf(outline), full);  // sharp at 2.5 times its listing
        EXPECT_EQ(sizeOf(edge), grown);
        EXPECT_EQ(sizeOf(trackMask), track);
        // The thumb sheet has to hold the very same pixels as the large picture, so the two are
        // compared as encoded files.
        EXPECT_EQ(frame(kSprites + std::string("thumb/course_penguin"), name).encodePng(), hd.encodePng());
        EXPECT_EQ(sizeOf(frame(kSprites + std::string("shadows/course_penguin"), name)), grown);

        // Every variant follows the edge of the one shape.
        int mismatches = 0;
        for (int y = 0; y < hd.height(); ++y) {
            for (int x = 0; x < hd.width(); ++x) {
                const double alpha = alphaAt(hd, x, y);
                // The mask must be opaque throughout, with the shape's alpha as its red. The
                // tolerance of 0.02 is about 5 of 255 levels and lets rounding pass.
                mismatches += std::abs(redAt(mask, x, y) - alpha) > 0.02 || alphaAt(mask, x, y) < 1;
                // The outline may not spill beyond the shape. With the check along the rim below,
                // it has to match the shape's alpha there from both sides.
                mismatches += alphaAt(outline, x, y) > alpha + 0.02;
            }
        }
        EXPECT_EQ(mismatches, 0);
        const std::vector<Vec2> edgeOfShape = edgePixels(hd);
        ASSERT_FALSE(edgeOfShape.empty());
        int missed = 0;
        for (const Vec2 point : edgeOfShape) {
            const int x = static_cast<int>(point.x);
            const int y = static_cast<int>(point.y);
            missed += alphaAt(outline, x, y) < alphaAt(hd, x, y) - 0.02;
            // The band and the track are drawn across the edge itself, so at the rim, shifted by
            // their margins, they must be nearly full.
            missed += alphaAt(edge, x + kEdgeGrow, y + kEdgeGrow) < 0.9;
            missed += redAt(trackMask, x + kTrackGrow, y + kTrackGrow) < 0.9;
        }
        EXPECT_EQ(missed, 0);
        // Away from the edge the ring, the band and the track are clear.
        EXPECT_EQ(redAt(trackMask, 0, 0), 0);
        const int middleX = hd.width() / 2;
        const int middleY = hd.height() / 2;
        // The middle can be tested for clearness only where it is far from an edge, so a square of
        // 121 by 121 pixels around it must be fully opaque. Narrow parts fail this and skip the
        // checks.
        constexpr int kDeep = 60;
        bool isDeepInside = true;
        for (int dy = -kDeep; dy <= kDeep; ++dy) {
            for (int dx = -kDeep; dx <= kDeep; ++dx)
                isDeepInside = isDeepInside && alphaAt(hd, middleX + dx, middleY + dy) == 1;
        }
        if (isDeepInside) {
            EXPECT_EQ(alphaAt(outline, middleX, middleY), 0);
            EXPECT_EQ(alphaAt(edge, middleX + kEdgeGrow, middleY + kEdgeGrow), 0);
            EXPECT_EQ(redAt(trackMask, middleX + kTrackGrow, middleY + kTrackGrow), 0);
        }
    }
}

TEST_F(Penguin, PutTogetherFromItsExportIsTheDrawing) {
    const json skeleton = document(std::string(kShape) + "export/skeleton.json");
    Content content(TOLVO_CONTENT);
    const Svg drawing(content, "art/craft/penguin.svg");
    const Picture whole = drawing.render(kCraftScale);
    // Builds the figure from the large pictures at the places the skeleton gives, on a canvas as
    // large as the drawing, so that the two can be compared pixel by pixel.
    const Picture built = composeFigure(skeleton, whole.size(), [](const std::string& name) {
        return picture(kShape + std::string("images_hd/") + name + ".png");
    });
    // Counts the pixels whose alpha differs by more than 0.2. Colours are not compared, so this
    // proves place and shape alone.
    int different = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x)
            different += std::abs(alphaAt(whole, x, y) - alphaAt(built, x, y)) > 0.2;
    }
    // Only where antialiased edges of parts overlap may the two differ.
    EXPECT_LT(different, whole.width() * whole.height() / 1000);

    // The right wing is exported turned by a quarter, so its width and height are those of the
    // left wing swapped.
    const json& turned = skeleton["skins"]["default"]["name_wing-right_material_4_order_2_outline_1"]["wing-right"];
    const json& upright = skeleton["skins"]["default"]["name_wing-left_material_4_order_1_outline_1"]["wing-left"];
    EXPECT_EQ(turned["rotation"], 90);
    EXPECT_EQ(turned["width"], upright["height"]);
    EXPECT_EQ(turned["height"], upright["width"]);
}

TEST_F(Penguin, CutsEachSheetsPiecesApartAndWithinIt) {
    const json skeleton = document(std::string(kShape) + "export/skeleton.json");
    const json layout = document("spine/shape/material/export/course_penguin.json");
    std::map<std::string, std::vector<Bounds>> piecesBySheet;
    for (const json& slot : skeleton["slots"]) {
        // Slot names carry their settings as pairs of words:
        // name_wing-right_material_4_order_2_outline_1 belongs to sheet 4. A slot without the word
        // material is on no sheet and is passed over.
        const std::vector<std::string> words = split(slot["name"].get<std::string>(), '_');
        const auto material = std::ranges::find(words, "material");
        if (material == words.end()) continue;
        EXPECT_NE(std::ranges::find(words, "order"), words.end()) << slot["name"];
        EXPECT_NE(std::ranges::find(words, "outline"), words.end()) << slot["name"];
        const json& region =
            skeleton["skins"]["default"][slot["name"].get<std::string>()][slot["attachment"].get<std::string>()];
        const bool isTurned = region.value("rotation", 0) == 90;
        const Size size = Size{region["width"], region["height"]} * kCraftScale;
        // The region's place is taken as the piece's middle, measured from the middle of the
        // sheet. Its y is negated because the export counts upwards and bounds count downwards,
        // and a turned piece covers its size with the sides swapped.
        piecesBySheet[*std::next(material)].push_back(
            Bounds::around(Vec2{region["x"], -region["y"].get<double>()} * kCraftScale,
                           isTurned ? Size{size.height, size.width} : size));
    }
    // Equal counts, together with the lookup of each sheet below, catch both a sheet without
    // pieces and pieces without a sheet.
    ASSERT_EQ(piecesBySheet.size(), layout["slots"].size());
    for (const json& slot : layout["slots"]) {
        const std::string sheet = split(slot["name"].get<std::string>(), '_')[1];
        SCOPED_TRACE(sheet);
        ASSERT_TRUE(piecesBySheet.contains(sheet));
        EXPECT_EQ(listed("spine/shape/material/images/" + sheet + ".png"), kSheetSize);
        const std::vector<Bounds>& pieces = piecesBySheet[sheet];
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(Bounds::around({}, kSheetSize).encloses(pieces[i]));
            // Starting at i + 1 compares each pair once and keeps a piece from being compared with
            // itself.
            for (std::size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(pieces[i].intersects(pieces[j]));
        }
    }
    EXPECT_EQ(listed("spine/shape/material/images/plate_mask.png"), kSheetSize);

    // Where they lie, the sheets are all seen whole on a screen of 4:3, none over another.
    std::vector<Bounds> sheets;
    for (const json& slot : layout["slots"]) {
        const json& region =
            layout["skins"]["default"][slot["name"].get<std::string>()][slot["attachment"].get<std::string>()];
        const double turn = region.value("rotation", 0.0) * std::numbers::pi / 180;
        // The box around a turned square is its side times |cos| + |sin|: the side itself at 0 or
        // 90 degrees, about 1.41 times it at 45. Using the width for both directions relies on
        // square sheets.
        const double reach = kSheetSize.width * (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
        sheets.push_back(Bounds::around({region["x"], -region["y"].get<double>()}, {reach, reach}));
    }
    constexpr double kScreenHeight = 2732;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // The height of 2732 gives a width of about 3643 at 4:3. Boxes around turned sheets are
        // larger than the sheets, so this is stricter than it needs to be.
        EXPECT_TRUE(Bounds::around({}, {kScreenHeight * 4 / 3, kScreenHeight}).encloses(sheets[i])) << i;
        for (std::size_t j = i + 1; j < sheets.size(); ++j) EXPECT_FALSE(sheets[i].intersects(sheets[j])) << i << j;
    }
}

TEST_F(Penguin, ShipsTheBelliesCuttingPathAlongItsEdge) {
    const json path = document(std::string(kShape) + "export/belly.outline");
    const Picture belly = picture(kShape + std::string("images_hd/belly.png"));
    ASSERT_GE(path.size(), 4U);
    // The path is closed by repeating its first point, so three corners need four entries and the
    // loop below stops one short of the end.
    EXPECT_EQ(path.front(), path.back());
    double twiceArea = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 point{path[i]["x"], path[i]["y"]};
        const Vec2 next{path[i + 1]["x"], path[i + 1]["y"]};
        // Sums the cross products of neighbouring points, which gives twice the enclosed area with
        // a sign. With y pointing down, going right and then down adds a positive amount, so a
        // positive sum means clockwise.
        twiceArea += point.x * next.y - next.x * point.y;
        // Path points are measured from the picture's middle, so half its size is added to get a
        // pixel.
        const Vec2 at = point + Vec2{belly.width() / 2.0, belly.height() / 2.0};
        // A step of two pixels away from the middle: the point (30, 40) is 50 away and gives (1.2,
        // 1.6). One step inwards must be on the belly and one outwards off it. A point at the
        // middle itself would divide by zero.
        const Vec2 outwards = point * (2 / std::hypot(point.x, point.y));
        EXPECT_GE(alphaAt(belly, static_cast<int>(at.x - outwards.x), static_cast<int>(at.y - outwards.y)), 0.5) << i;
        EXPECT_LT(alphaAt(belly, static_cast<int>(at.x + outwards.x), static_cast<int>(at.y + outwards.y)), 0.5) << i;
    }
    EXPECT_GT(twiceArea, 0);  // clockwise on the screen
}

/// The one error of baking the craft list of `bench`, found while the jobs are added or while they run.
std::string bakingError(const Workbench& bench) {
    // A mistake in the list may be thrown while jobs are added, or end up in the report when a job
    // runs, and the tests need not know which. Any count but one becomes text such as "0 errors",
    // which no expected message matches.
    try {
        const Baker::Report report = bench.bake([](Baker& baker) { addCraftJobs(baker, "craft.txt"); });
        return report.errors.size() == 1 ? report.errors[0] : fmt::format("{} errors", report.errors.size());
    } catch (const SourceError& error) {
        return error.what();
    }
}

// The drawing holds a filled group and an empty one, so that a missing part and an empty part can
// be told apart.
TEST(CraftFigure, IsRefusedAtTheLineOfItsMistake) {
    constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
  <g id="box"><rect x="-40" y="-40" width="30" height="20" fill="$red"/></g>
  <g id="nothing"/>
</svg>)";
    const std::pair<std::string, std::string> cases[] = {
        {"part box material_1_order", ":2: settings come in pairs"},
        {"part tail", ":2: the drawing has no group 'tail'"},
        {"part nothing", ":2: the part 'nothing' is empty"},
        {"part box\npart box", ":3: a second part 'box'"},
        {"part box turned=45", ":2: a part is turned by 90 or not"},
        {"part box turn=90", ":2: "},
        {"sheet 1 kite.svg color=123 fruit=11223344 at=0,0", ":2: a sheet's colour has 6 digits"},
        {"sheet 1 kite.svg color=112233 fruit=11223344", ":2: "},
        {"cloud box", ":2: unknown keyword 'cloud'"},
    };
    for (const auto& [lines, error] : cases) {
        SCOPED_TRACE(lines);
        // A new bench for each case keeps the files of one case from reaching the next.
        const Workbench bench;
        bench.source("kite.svg", kDrawing);
        bench.source("craft.txt", "figure toys/kite kite.svg\n" + lines + "\n");
        EXPECT_THAT(bakingError(bench), testing::HasSubstr("craft.txt" + error));
    }
    // No drawing is planted here, as both mistakes are to be found in the list itself.
    const Workbench bench;
    bench.source("craft.txt", "part box\n");
    EXPECT_THAT(bakingError(bench), testing::HasSubstr("craft.txt:1: a part or a sheet follows its figure"));
    bench.source("craft.txt", "figure kite kite.svg\n");
    EXPECT_THAT(bakingError(bench), testing::HasSubstr("craft.txt:1: a craft figure is a type and a role"));
}

}  // namespace
}  // namespace tolvo::baker
