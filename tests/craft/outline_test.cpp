#include "craft/outline.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/texture/png.h"
#include "foundation/graphics/image.h"
#include "tests/craft/support/craft_test.h"

namespace tolvo::craft {
namespace {

using testing::ElementsAre;
using Points = std::vector<Vec2>;

TEST(CutPaths, ThinToTheSpacingAlongEachSegment) {
    // 25 units from a kept point give points 10 and 20 along it; the end, 5 short of the next, goes.
    EXPECT_THAT(thin(resample({{0, 0}, {25, 0}})), ElementsAre(Vec2{0, 0}, Vec2{10, 0}, Vec2{20, 0}));
    // A point within 10 of the last kept one goes, and equal points in a row give one.
    EXPECT_THAT(thin({{0, 0}, {4, 0}, {4, 0}, {12, 0}, {15, 0}, {22, 0}}),
                ElementsAre(Vec2{0, 0}, Vec2{12, 0}, Vec2{22, 0}));
    EXPECT_THAT(resample({{0, 0}, {0, 0}, {2, 0}, {5, 0}}),
                ElementsAre(Vec2{0, 0}, Vec2{0, 0}, Vec2{2, 0}, Vec2{3, 0}, Vec2{4, 0}, Vec2{5, 0}));
}

TEST(CutPaths, ABoxAtAnyPlaceClosesOnItsStartWithNoSliverOfASegment) {
    // Whether the steps along the sides come back onto the start, or within a rounding of it, depends on where the
    // box lies: at none of these places may the path end in a segment of no real length, nor a hair off its start.
    int slivers = 0;
    for (int i = 0; i < 48; ++i) {
        for (int j = 0; j < 48; ++j) {
            for (const Size size : {Size{30, 20}, Size{40, 40}, Size{60, 30}, Size{100, 80}}) {
                const Vec2 at{-50 + i * 0.37 + 0.013, -40 + j * 0.29 + 0.007};
                const Points box{at, at + Vec2{size.width, 0}, at + Vec2{size.width, size.height},
                                 at + Vec2{0, size.height}, at};
                const Points cut = cutPathOf({box, PathSource::Trace});
                const auto shortest =
                    std::ranges::adjacent_find(cut, [](Vec2 a, Vec2 b) { return distance(a, b) < 1e-6; });
                if (cut.front() != cut.back() || shortest != cut.end()) ++slivers;
            }
        }
    }
    EXPECT_EQ(slivers, 0) << "of " << 48 * 48 * 4 << " boxes";
}

TEST(CutPaths, AClosedPathWalksBackFromItsStart) {
    const CutPath path({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    std::vector<Vec2> walked;
    for (int i = 0; i >= 1 - path.size(); --i) walked.push_back(path.at(i));
    EXPECT_THAT(walked, ElementsAre(Vec2{0, 0}, Vec2{0, 10}, Vec2{10, 10}, Vec2{10, 0}, Vec2{0, 0}));
    EXPECT_THROW(path.at(path.size()), Error);
    EXPECT_THROW(path.at(-path.size()), Error);
}

TEST(OutlineFiles, AreReadOnlyWhenTheyHoldAPath) {
    struct Case {
        const char* text;
        std::optional<Points> points;
    };
    const Case cases[] = {
        {R"([{"x": 1, "y": 2}, {"x": 3, "y": 4, "z": 9}, {"x": -5, "y": 6.5}])", Points{{1, 2}, {3, 4}, {-5, 6.5}}},
        {"not json", std::nullopt},
        {R"({"x": 1, "y": 2})", std::nullopt},
        {R"([{"x": 1, "y": 2}, {"x": "3", "y": 4}, {"x": 5, "y": 6}])", std::nullopt},
        {R"([{"x": 1, "y": 2}, [3, 4], {"x": 5, "y": 6}])", std::nullopt},
        {R"([{"x": 1, "y": 2}, {"x": 3, "y": 4}])", std::nullopt},
        {"[]", std::nullopt},
        // Far out or long enough to take without end to resample.
        {R"([{"x": 1e300, "y": 0}, {"x": 0, "y": 0}, {"x": 0, "y": 5}])", std::nullopt},
        {R"([{"x": 9000, "y": 0}, {"x": -9000, "y": 0}, {"x": 9000, "y": 0}, {"x": -9000, "y": 0}, {"x": 9000, "y": 0},
             {"x": -9000, "y": 0}, {"x": 9000, "y": 0}, {"x": -9000, "y": 0}, {"x": 9000, "y": 0}, {"x": -9000, "y": 0},
             {"x": 9000, "y": 0}, {"x": -9000, "y": 0}, {"x": 9000, "y": 0}])",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseOutline(c.text), c.points);
    }
    EXPECT_EQ(outlineFileOf("assets/spine/shape/a/b/images_hd/wing.png"),
              FilePath{"assets/spine/shape/a/b/export/wing.outline"});
    EXPECT_EQ(outlineFileOf("assets/spine/shape/a/b/images/wing.png"), std::nullopt);
    EXPECT_EQ(recordedOutlineFileOf("assets/spine/shape/a/b/images/wing.png"),
              (FilePath{"shape/a/b/export/wing.outline", BaseDir::Documents}));
}

class PathSources : public CraftTest {
protected:
    Picture& thumb(const std::string& name) {
        return Image().createSingleImageFromSheet(parent, name,
                                                  "assets/spine/shape_sprites/test/course_kite/thumb/course_kite.png");
    }
    static std::string hd(const std::string& name) { return figureFile("images_hd/" + name + ".png"); }
    static Json pathJson(const Points& points) {
        Json list = Json::array();
        for (const Vec2& point : points) list.push_back({{"x", point.x}, {"y", point.y}});
        return list;
    }
};

TEST_F(PathSources, ATracedPathIsInUnitsAroundThePieceAndClosed) {
    const OutlineGenerator generator;
    const CutOutline outline = generator.createWithDot(parent, hd("sail"), thumb("sail"), "000000");
    const Points& points = outline.path.points();
    EXPECT_FALSE(outline.edges.directionFixed);
    EXPECT_EQ(points.front(), points.back());
    // The opaque square is 80 units of a picture of 100 baked at 2 pixels a unit.
    Bounds box = Bounds::none();
    for (const Vec2& point : points) box.include(point);
    EXPECT_NEAR(box.xMin, -40, 2);
    EXPECT_NEAR(box.xMax, 40, 2);
    EXPECT_NEAR(box.yMin, -40, 2);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) EXPECT_GE(distance(points[i - 1], points[i]), 10 - 1e-9);
    EXPECT_EQ(outline.edges.numMarks(), outline.path.size() - 1);
}

TEST_F(PathSources, FallFromTheFileToTheTraceToTheBox) {
    const Points square{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
    struct Case {
        const char* what;
        std::optional<std::string> file;
        const char* part;
        PathSource source;
    };
    const Case cases[] = {
        {"a good file", pathJson(square).dump(), "tail", PathSource::File},
        {"a damaged file", "[{\"x\": 1", "tail", PathSource::Trace},
        {"a file of two points", pathJson({{0, 0}, {50, 0}}).dump(), "tail", PathSource::Trace},
        {"three points too close to cut", pathJson({{0, 0}, {3, 0}, {3, 3}}).dump(), "tail", PathSource::Trace},
        {"no file", std::nullopt, "tail", PathSource::Trace},
        {"a picture with nothing opaque", std::nullopt, "string", PathSource::Box},
    };
    // The string's full-size picture is replaced by a clear one.
    plant(figureFile("images_hd/string.png"), encodePng(Bitmap(50, 50)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FilePath shipped{figureFile(std::string("export/") + c.part + ".outline")};
        if (c.file) {
            plant(shipped.name, *c.file);
        } else {
            unplant(shipped.name);
        }
        const RawPath raw = rawPathOf(hd(c.part), {50, 50});
        EXPECT_EQ(raw.source, c.source);
        const Points cut = cutPathOf(raw);
        EXPECT_GE(cut.size(), 3u);
        // Every segment has a length, so that each strip a walk passes is the one it cuts, whichever way it goes.
        EXPECT_EQ(std::ranges::adjacent_find(cut), cut.end());
        if (c.source == PathSource::File) {
            // A file's path keeps its direction and is not closed.
            EXPECT_EQ(cut.front(), square.front());
            EXPECT_NE(cut.back(), cut.front());
        }
        if (c.source == PathSource::Box) {
            EXPECT_EQ(cut.front(), cut.back());
        }
    }
}

TEST_F(PathSources, ARecordedFileWinsOverTheShippedOne) {
    plant(figureFile("export/tail.outline"), pathJson({{-20, -20}, {20, -20}, {20, 20}}).dump());
    ASSERT_TRUE(files().makeFolders({"shape/test/course_kite/export", BaseDir::Documents}));
    ASSERT_TRUE(files().write({"shape/test/course_kite/export/tail.outline", BaseDir::Documents},
                              pathJson({{20, 20}, {-20, 20}, {-20, -20}}).dump()));
    const OutlineGenerator generator;
    const CutOutline outline = generator.createWithDot(parent, hd("tail"), thumb("tail"), "000000");
    EXPECT_TRUE(outline.edges.directionFixed);
    EXPECT_EQ(outline.path.at(0), (Vec2{20, 20}));
    EXPECT_EQ(outline.path.at(outline.path.size() - 1), (Vec2{-20, -20}));
}

}  // namespace
}  // namespace tolvo::craft
