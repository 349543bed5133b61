/*
 * Checks that brushes turn points into meshes of square stamps, and that the stamps are coloured,
 * turned, spaced and erased as the brush says. Some tests read the vertices and others capture the
 * drawn pixels, since roundness and erasing do not show in the geometry. The last one takes its
 * shape from a shipped picture.
 */
#include "engine/display/display.h"
#include "foundation/brush/canvas_utility.h"
#include "foundation/brush/mesh_utility.h"
#include "tests/engine/support/pixels.h"
#include "tests/foundation/support/foundation_test.h"
#include "tests/foundation/support/points.h"

namespace tolvo {
namespace {

using namespace canvas_utility;
using testing::ElementsAre;

class BrushTest : public FoundationTest {
protected:
    static std::vector<long> stampXs(const Mesh& mesh) {
        std::vector<long> xs;
        // A stamp has four vertices, the first and the fourth being opposite corners, so their
        // mean is its centre.
        for (int i = 0; i < mesh.numVertices(); i += 4)
            xs.push_back(std::lround((mesh.vertex(i).x + mesh.vertex(i + 3).x) / 2));
        return xs;
    }

    BaseBrush brush;
};

TEST_F(BrushTest, APresetKeepsWhatItLeavesOutAndBecomesTheDefaultSize) {
    brush.setMode(BrushMode::Erase);
    brush.setColor("#ff000080");
    brush.minimalSize = 50;
    brush.loadPreset(brushContour());
    brush.setSizeScale(0.5);

    const BaseBrush copy = brush.clone();
    EXPECT_EQ(copy.size, 30);
    EXPECT_DOUBLE_EQ(copy.getSize(), 39);
    // The red set before the preset survives it and is carried into the copy.
    EXPECT_EQ(copy.color.r, 1);
    brush.setSize(0.5);
    EXPECT_EQ(brush.size, 1);
}

TEST_F(BrushTest, StampsAreRoundAndColouredAndAnEraserWipesThem) {
    Group& sheet = display::newGroup(stage());
    brush.setColor("#ff0000ff");
    brush.setSize(100);
    createMeshFromPoints(sheet, {{0, 0}}, brush);
    brush.setMode(BrushMode::Erase);
    // The eraser covers 65 to 85 of the 100 units, inside the red disc. The bounds therefore keep
    // their size, and point 0 still lies at 50 in the capture.
    brush.setSize(20);
    brush.createDisplayObject(sheet, {25, 0});

    const Bitmap pixels = display::capturePixels(sheet);
    const Size units = sheet.contentBounds().size();
    EXPECT_EQ(pixelAt(pixels, units, {50, 50}), (Pixel{255, 0, 0, 255}));
    // The corner is about 64 units from the centre, outside the radius of 50.
    EXPECT_EQ(pixelAt(pixels, units, {5, 5}).a, 0);
    EXPECT_EQ(pixelAt(pixels, units, {75, 50}).a, 0);

    brush.hardness = 0.25;
    // Softness is what hardness leaves of 1, here 1 - 0.25.
    EXPECT_EQ(createMeshFromPoints(sheet, {{0, 0}}, brush)->effect()->get("softness"), 0.75);
}

TEST_F(BrushTest, StampsTurnAlongTheLine) {
    brush.setSize(2);
    brush.trackDirection = true;
    // The line runs almost straight down, so the stamps are turned by about a quarter and begin at
    // {1, -1}. A single point has no direction, so its stamp keeps {-1, -1} as its first corner.
    const Mesh* mesh = createMeshFromPoints(stage(), {{0, 0}, {1, 50}}, brush);
    EXPECT_THAT(mesh->data().vertices,
                AreNear(Points{{1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {2, 49}, {0, 49}, {2, 51}, {0, 51}}));
    EXPECT_THAT(mesh->data().indices, ElementsAre(0, 1, 2, 1, 2, 3, 4, 5, 6, 5, 6, 7));
    EXPECT_EQ(createMeshFromPoints(stage(), {{0, 0}}, brush)->vertex(0), (Vec2{-1, -1}));
    EXPECT_EQ(createMeshFromPoints(stage(), {}, brush), nullptr);
}

TEST_F(BrushTest, ADottedLineStampsOnlyItsDashesAndRefusesAStepOfNothing) {
    const Points line{{0, 0}, {64, 0}};
    // Five stamps make a dash and three are left out, a period of eight steps of 4, so the dashes
    // begin at 0, 32 and 64. A step of 0 or less would never reach the end of the line and is
    // refused.
    EXPECT_THAT(stampXs(*createDottedMesh(stage(), line, 4)), ElementsAre(0, 4, 8, 12, 16, 32, 36, 40, 44, 48, 64));
    EXPECT_THAT(stampXs(*createContourMesh(stage(), line, 32)), ElementsAre(0, 32, 64));
    EXPECT_THROW(createDottedMesh(stage(), line, 0), Error);
    EXPECT_THROW(createContourMesh(stage(), line, -1), Error);
}

TEST_F(BrushTest, AShippedPictureIsFilledAndOutlinedAlongItsEdge) {
    const std::string disc = "assets/images/brushes/brushEraser.png";
    const double scale = 800 / Image().getImageInfo(disc).value().width;
    Mesh& filled = mesh_utility::createByImage(stage(), disc, 1, scale);
    Mesh& dotted = *createDottedContourByImage(stage(), disc, 1, 4, defaultDottedLineBrush(), scale);
    // The stamps are centred on the edge and so reach a little beyond the filled shape.
    EXPECT_NEAR(dotted.width(), filled.width() + 4, 4);

    const Bitmap pixels = display::capturePixels(filled);
    EXPECT_EQ(pixels.at(pixels.width / 2, pixels.height / 2).a, 255);
    EXPECT_EQ(pixels.at(pixels.width / 20, pixels.height / 20).a, 0);
}

}  // namespace
}  // namespace tolvo
