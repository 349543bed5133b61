/*
 * Reads a small motion text and drawing and checks the skeleton that comes out, in numbers worked
 * out by hand. bakeFigure takes the steps directly, without a Baker, so a mistake reaches the test
 * as a thrown SourceError.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/baker/workbench.h"
#include "tools/baker/figures/skeleton_json.h"

namespace tolvo::baker {
namespace {

using nlohmann::json;

/// Two pixels a unit, with its middle at (10, 10). The half-clear flame lies outside the viewBox.
constexpr const char* kDrawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 20 20">
  <g id="flame" display="none"><rect x="-12" y="2" width="10" height="4" opacity=".5"/></g>
  <g id="body"><rect x="5" y="5" width="10" height="15"/></g>
</svg>)";

constexpr const char* kMotion = R"(drawing toy.svg
bone body 10,20
bone flame 0,4 parent=body
animation go 2
)";

json bakeFigure(const std::string& moreLines) {
    const Workbench bench;
    bench.source("toy.svg", kDrawing);
    bench.source("toy.txt", kMotion + moreLines);
    Content content = bench.content();
    const Motion motion = readMotion(content, "toy.txt");
    return skeletonJson(motion, cutOut(content, motion.drawing, std::nullopt, 1));
}

TEST(Figure, TurnsTheDrawingsCoordinatesIntoTheSkeletons) {
    const json figure = bakeFigure("turn body 0 30 0 repeat=2 during=0.5,1.5\nmove flame 0,0 3,4");
    // The flame's bone is 10 left of the body's and 16 above it. At two pixels a unit, with y
    // turned upwards, that is -20 and 32.
    EXPECT_EQ(figure["bones"][2], json({{"name", "flame"}, {"parent", "body"}, {"x", -20}, {"y", 32}}));
    EXPECT_EQ(figure["skins"]["default"]["name_flame"]["flame"],
              json({{"x", -14}, {"y", 0}, {"width", 20}, {"height", 8}}));

    // The flame moves 4 down in the drawing, which is -8 in the skeleton.
    const json& bones = figure["animations"]["go"]["bones"];
    EXPECT_EQ(bones["flame"]["translate"][1]["y"], -8);
    std::map<double, double> angles;
    for (const json& key : bones["body"]["rotate"]) angles[key["time"]] = key["angle"];
    // Two repeats within 0.5 to 1.5 take half a second each, so the 30 falls at 0.75 and 1.25,
    // negated like y. Keys at 0 and 2 hold the rest pose outside that time.
    EXPECT_EQ(angles, (decltype(angles){{0, 0}, {0.5, 0}, {0.75, -30}, {1, 0}, {1.25, -30}, {1.5, 0}, {2, 0}}));
}

TEST(Figure, IsRefusedAtTheLineOfItsMistake) {
    // A part that is not hidden is reported at the animation's line, 4, and not at the show line.
    // In the last case the first turn fills the whole animation, so the second one overlaps it.
    const std::pair<std::string, std::string> cases[] = {
        {"turn tail 0 9", ":5: no bone 'tail'"},
        {"fade tail 0 1", ":5: no part 'tail'"},
        {"show body", ":4: no hidden part 'body'"},
        {"bone tail 0,0 parent=rump", ":5: no bone 'rump'"},
        {"spin body 0 9", ":5: unknown keyword 'spin'"},
        {"turn body 0 9 repeat=2", ":5: a repeated movement must end where it began"},
        {"turn body 0 9 during=1,3", ":5: during must lie within"},
        {"turn body 0 9\nturn body 9 0 during=1,2", ":6: this overlaps"},
    };
    for (const auto& [lines, error] : cases) {
        EXPECT_THAT([&lines = lines] { bakeFigure(lines); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr("toy.txt" + error)));
    }
}

}  // namespace
}  // namespace tolvo::baker
