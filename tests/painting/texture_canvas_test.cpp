#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "painting/brush_presets.h"
#include "painting/shape_canvas.h"
#include "tests/painting/support/canvas_kinds.h"
#include "tests/painting/support/painting_test.h"

namespace tolvo::painting {
namespace {

/// Every object painted into a canvas, to see which it keeps.
struct PaintNotes {
    std::vector<Handle<DisplayObject>> painted;

    int kept() const {
        return static_cast<int>(std::ranges::count_if(painted, [](const auto& object) { return bool(object); }));
    }
};

template <typename Canvas>
class Noting : public Canvas, public PaintNotes {
public:
    using Canvas::Canvas;

    void paint(DisplayObject& object, Vec2 at) override {
        painted.emplace_back(object);
        Canvas::paint(object, at);
    }
};

class TextureCanvasTest : public PaintingTest {
protected:
    using PaintingTest::PaintingTest;

    static BaseCanvas& newCanvas(const CanvasKind& kind, const BaseBrush& brush) {
        BaseCanvas& canvas = kind.make(stage(), kCanvasSize, brush);
        canvas.setPosition(kMiddle);
        return canvas;
    }

    template <typename Canvas, typename... Args>
    Canvas& newCanvas(Args&&... args) {
        Canvas& canvas = stage().add<Canvas>(kCanvasSize, std::forward<Args>(args)...);
        canvas.setPosition(kMiddle);
        return canvas;
    }

    /// A masked canvas whose views its owner made, and whose strokes start in its left half.
    template <typename Canvas = MaskedCanvas>
    Canvas& newMaskedCanvas(const BaseBrush& brush) {
        Canvas& canvas = newCanvas<Canvas>(brush);
        canvas.setView(display::newImageRect(canvas, canvas.texturePtr(), kCanvasSize));
        canvas.setStandInView(display::newImageRect(canvas, canvas.standInTexturePtr(), kCanvasSize));
        canvas.setShape([](Vec2 at) { return at.x < kMiddle.x; });
        return canvas;
    }

    static BaseBrush presetBrush(std::string_view name, std::string_view colour = "#3569d6ff") {
        BaseBrush brush;
        brush.loadPreset(brushes::preset(name).value());
        brush.setColor(colour);
        return brush;
    }

    static int highestAlpha(const Picture& picture) {
        int highest = 0;
        for (const Pixel pixel : picture.pixels.pixels) highest = std::max<int>(highest, pixel.a);
        return highest;
    }

    static bool isBlank(const Picture& picture) {
        return std::ranges::all_of(picture.pixels.pixels, [](Pixel pixel) { return pixel.a == 0; });
    }

    const Vec2 left = kMiddle + Vec2{-300, 0};
    const Vec2 right = kMiddle + Vec2{300, 0};
};

TEST_F(TextureCanvasTest, AStrokeShowsAndLandsAtItsOwnOpacity) {
    TestCanvas& canvas = newCanvas<TestCanvas>(presetBrush("brush_circles"));
    const std::vector<Vec2> points = line(left, right);
    sim::down(points.front());
    for (const Vec2 point : points) sim::moveTo(point);
    // The rings overlap, each at 0.9, yet the stroke shows at 0.6 at most.
    const Picture drawing = pictureOf(canvas);
    EXPECT_NEAR(highestAlpha(drawing), 0.6 * 255, 3);
    EXPECT_TRUE(canvas.standInView()->isVisible);
    sim::up(points.back());
    const Picture landed = pictureOf(canvas);
    EXPECT_FALSE(canvas.standInView()->isVisible);
    EXPECT_NEAR(highestAlpha(landed), 0.6 * 255, 3);
    for (const Vec2 point : points) EXPECT_NEAR(landed.alphaAt(point), drawing.alphaAt(point), 3) << point.x;

    // A tap lands its one stamp at the stamp's opacity times the stroke's.
    canvas.clear();
    sim::tap(kMiddle);
    EXPECT_NEAR(highestAlpha(pictureOf(canvas)), 0.9 * 0.6 * 255, 3);
}

TEST_F(TextureCanvasTest, ACancelledStrokeLandsAsAnEndedOneDoes) {
    TestCanvas& canvas = newCanvas<TestCanvas>(roundBrush(40, 0.1));
    sim::down(left);
    sim::slide(left, kMiddle);
    sim::cancel();
    EXPECT_FALSE(canvas.standInView()->isVisible);
    stroke(line(kMiddle + Vec2{0, 200}, right + Vec2{0, 200}));
    const Picture picture = pictureOf(canvas);
    EXPECT_GT(picture.alphaAt(left + Vec2{100, 0}), 200);
    EXPECT_GT(picture.alphaAt(right + Vec2{-100, 200}), 200);
}

TEST_F(TextureCanvasTest, AnEraserWipesWhatLandedAndLandsNothing) {
    TestCanvas& canvas = newCanvas<TestCanvas>(roundBrush(40, 0.1));
    stroke(line(left, right));
    canvas.setMode(BrushMode::Erase);
    sim::down(kMiddle + Vec2{0, -200});
    sim::slide(kMiddle + Vec2{0, -200}, kMiddle + Vec2{0, 200});
    EXPECT_TRUE(isBlank(pictureOf(*canvas.standInView())));
    sim::up(kMiddle + Vec2{0, 200});
    const Picture picture = pictureOf(canvas);
    EXPECT_EQ(picture.alphaAt(kMiddle), 0);
    EXPECT_GT(picture.alphaAt(left + Vec2{100, 0}), 200);

    canvas.clear();
    EXPECT_TRUE(isBlank(pictureOf(canvas)));
}

TEST_F(TextureCanvasTest, AMaskedStrokeBegunOutsidePaintsOnlyOnceItEnters) {
    MaskedCanvas& canvas = newMaskedCanvas(roundBrush(40, 0.1));
    int began = 0;
    std::vector<Vec2> moves;
    canvas.drawBegan.listen(canvas, [&began] { ++began; });
    canvas.drawMoved.listen(canvas, [&moves](Vec2 moved) { moves.push_back(moved); });

    // Down outside the shape, into it, and out again: the stroke goes on once it has begun.
    const Vec2 outside = kMiddle + Vec2{300, -100};
    sim::down(outside);
    sim::slide(outside, kMiddle + Vec2{-300, -100}, 30);
    sim::slide(kMiddle + Vec2{-300, -100}, kMiddle + Vec2{300, 100}, 30);
    sim::up(kMiddle + Vec2{300, 100});
    EXPECT_EQ(began, 1);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), (Vec2{0, 0}));
    const Picture picture = pictureOf(canvas);
    EXPECT_EQ(picture.paintedAlong(outside, kMiddle + Vec2{20, -100}), 0);
    EXPECT_GT(picture.paintedAlong(kMiddle + Vec2{-20, -100}, kMiddle + Vec2{-250, -100}), 200);
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{250, 100 - 100.0 / 3}), 200);

    // A stroke begun inside tells how far the finger went from where it went down.
    moves.clear();
    stroke({left, left + Vec2{10, 5}});
    EXPECT_EQ(moves.front(), (Vec2{10, 5}));
}

TEST_F(TextureCanvasTest, AFingerThatNeverBeganAStrokeChangesNothing) {
    MaskedCanvas& canvas = newMaskedCanvas(roundBrush(40, 0.1));
    stroke(line(left, left + Vec2{200, 0}));
    const Picture before = pictureOf(canvas);
    // Down outside the shape, and up without a move: the old stroke does not land again, and nothing is stamped.
    sim::tap(right);
    sim::down(right);
    sim::up(left + Vec2{100, 0});
    const Picture after = pictureOf(canvas);
    EXPECT_EQ(after.pixels.pixels, before.pixels.pixels);
}

TEST_F(TextureCanvasTest, AMaskedCanvasTakesNoFingerBeforeItHasItsShapeAndViews) {
    MaskedCanvas& bare = newCanvas<MaskedCanvas>(roundBrush(40, 0.1));
    stroke(line(left, right));
    EXPECT_FALSE(bare.isDirty());

    bare.setShape([](Vec2) { return true; });
    stroke(line(left, right));
    EXPECT_FALSE(bare.isDirty());

    bare.setView(display::newImageRect(bare, bare.texturePtr(), kCanvasSize));
    bare.setStandInView(display::newImageRect(bare, bare.standInTexturePtr(), kCanvasSize));
    stroke(line(left, right));
    EXPECT_TRUE(bare.isDirty());
    EXPECT_GT(pictureOf(bare).alphaAt(kMiddle), 200);

    // What its owner times on it ends with it.
    const int timers = engine().counts().timers;
    bool hasFired = false;
    bare.timerMgr.setTimeout(20, [&hasFired] { hasFired = true; });
    EXPECT_EQ(engine().counts().timers, timers + 1);
    bare.clearSelf();
    EXPECT_TRUE(bare.isRemoved());
    sim::waitMs(50);
    EXPECT_EQ(engine().counts().timers, timers);
    EXPECT_FALSE(hasFired);
}

TEST_F(TextureCanvasTest, AColouringCanvasPaintsOverItsTemplateAndKeepsIt) {
    DualRenderTexture& canvas = newCanvas<DualRenderTexture>(roundBrush(60, 0.1, "#ff0000ff"),
                                                             Material{{"assets/images/brushes/color.png"}, {200, 200}},
                                                             [](Vec2 at) { return distance(at, kMiddle) < 200; });
    const auto templateShows = [&canvas](const Picture& picture) {
        return picture.at(kMiddle + Vec2{-90, -90}) == kWhitePixel;
    };
    EXPECT_TRUE(templateShows(pictureOf(canvas)));

    // Begun outside the circle, the stroke starts where it enters.
    stroke(line(kMiddle + Vec2{-400, 0}, kMiddle + Vec2{400, 0}));
    Picture picture = pictureOf(canvas);
    EXPECT_THAT(picture.at(kMiddle), looksLike(kRedPixel, 3));
    EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{-300, 0}), 0);
    EXPECT_GT(picture.alphaAt(kMiddle + Vec2{300, 0}), 200);

    canvas.setMode(BrushMode::Erase);
    stroke(line(kMiddle + Vec2{0, -150}, kMiddle + Vec2{0, 150}));
    sim::waitMs(DualRenderTexture::kRedrawAfterStrokeMs);
    picture = pictureOf(canvas);
    EXPECT_EQ(picture.at(kMiddle), kWhitePixel);
    EXPECT_THAT(picture.at(kMiddle + Vec2{150, 0}), looksLike(kRedPixel, 3));

    canvas.clear();
    picture = pictureOf(canvas);
    EXPECT_TRUE(templateShows(picture));
    EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{150, 0}), 0);
    EXPECT_THROW(DualRenderTexture(kCanvasSize, {}, Material{{"assets/images/brushes/color.png"}, {10, 10}}, {}),
                 Error);
}

TEST_F(TextureCanvasTest, ARenderTextureCanvasNeverShowsItsPictureMirrored) {
    RenderTextureCanvas& canvas = newCanvas<RenderTextureCanvas>(roundBrush(40, 0.1));
    canvas.scaleUnmirrored(-1, 1);
    stroke(line(left, kMiddle));
    const Picture picture = pictureOf(canvas);
    EXPECT_GT(picture.alphaAt(left + Vec2{100, 0}), 200);
    EXPECT_EQ(picture.alphaAt(right + Vec2{-100, 0}), 0);

    MeshCanvas& mesh = MeshCanvas::create(stage(), kCanvasSize, flatMesh(kCanvasSize));
    mesh.setPosition(kMiddle);
    stroke(line(left, right));
    EXPECT_EQ(pictureOf(mesh).alphaAt(kMiddle), 0);
    mesh.setBrush(roundBrush(40, 0.1));
    stroke(line(left, right));
    EXPECT_GT(pictureOf(mesh).alphaAt(kMiddle), 200);
}

TEST_F(TextureCanvasTest, ALongSessionKeepsItsPictureAsPixelsAndNoneOfItsStamps) {
    for (const CanvasKind& kind : canvasKinds<Noting>()) {
        SCOPED_TRACE(kind.name);
        BaseCanvas& canvas = newCanvas(kind, roundBrush(40, 0.1));
        const PaintNotes& notes = dynamic_cast<const PaintNotes&>(canvas);
        // Strokes that fan out across each other, a tap, and an eraser across them all.
        for (int i = 0; i < 12; ++i) {
            stroke(line(left + Vec2{0, 20.0 * i - 120}, right + Vec2{0, 120 - 20.0 * i}));
            EXPECT_EQ(notes.kept(), 0) << "after stroke " << i;
        }
        sim::tap(kMiddle + Vec2{0, 200});
        canvas.setMode(BrushMode::Erase);
        stroke(line(kMiddle + Vec2{150, -250}, kMiddle + Vec2{150, 250}));
        canvas.setMode(BrushMode::Draw);
        sim::waitMs(50);
        EXPECT_EQ(notes.kept(), 0);
        EXPECT_GT(notes.painted.size(), 24U);
        // What was painted first still shows, and what was wiped does not.
        const Picture picture = pictureOf(canvas);
        EXPECT_GT(picture.alphaAt(left + Vec2{10, -120}), 200);
        EXPECT_GT(picture.alphaAt(kMiddle + Vec2{0, 200}), 100);
        EXPECT_EQ(picture.alphaAt(kMiddle + Vec2{150, 0}), 0);
        canvas.removeSelf();
    }
}

TEST_F(TextureCanvasTest, ACanvasHoldsItsBrushsPicturesWhileTheBrushIsItsOwn) {
    const BaseBrush brush = presetBrush("brush_circles");
    for (const CanvasKind& kind : canvasKinds()) {
        SCOPED_TRACE(kind.name);
        BaseCanvas& canvas = newCanvas(kind, brush);
        std::vector<std::weak_ptr<Texture>> pictures;
        for (const std::string& file : brush.fillPaint) pictures.emplace_back(loadTexture(FilePath{file}));
        stroke(line(left, right));
        sim::waitMs(50);
        // The stamps are gone, but not the pictures that they showed: the next move does not read them again.
        for (const auto& picture : pictures) EXPECT_FALSE(picture.expired());
        canvas.setBrush(roundBrush(40, 0.1));
        sim::waitMs(50);
        for (const auto& picture : pictures) EXPECT_TRUE(picture.expired());
        canvas.removeSelf();
    }
}

TEST_F(TextureCanvasTest, AShapeIsDrawnAsOneStrokeThatTheNextGoesOn) {
    ShapeCanvas& canvas = newCanvas<ShapeCanvas>();
    canvas.setBrush(roundBrush(20, 1));
    canvas.drawShape({left, left + Vec2{50, 0}});
    EXPECT_FALSE(canvas.isDirty());
    canvas.drawShape({left + Vec2{100, 0}, left + Vec2{200, 0}, left + Vec2{300, 0}});
    const Picture picture = pictureOf(canvas);
    EXPECT_GT(picture.paintedAlong(left + Vec2{60, 0}, left + Vec2{240, 0}), 150);
    EXPECT_EQ(picture.alphaAt(left + Vec2{290, 0}), 0);
}

/// An Android tablet whose textures are lost while the game is away, and one whose textures are kept.
class ResumedCanvasTest : public TextureCanvasTest, public testing::WithParamInterface<bool> {
protected:
    ResumedCanvasTest()
        : TextureCanvasTest([](EngineOptions& options) {
              options.device = deviceProfile("android").value();
              options.dropCanvasPixelsAtSuspend = GetParam();
          }) {}

    /// Strokes that overlap, and one that wipes across them.
    void paintStrokes(BaseCanvas& canvas) {
        stroke(line(left, right));
        stroke(line(left + Vec2{0, 100}, right + Vec2{0, -100}));
        sim::tap(kMiddle + Vec2{0, 200});
        canvas.setMode(BrushMode::Erase);
        stroke(line(kMiddle + Vec2{0, -250}, kMiddle + Vec2{0, 250}));
        canvas.setMode(BrushMode::Draw);
        stroke(line(left + Vec2{0, -100}, right + Vec2{0, -100}));
    }

    void expectKeptAcrossSuspend(BaseCanvas& canvas) {
        paintStrokes(canvas);
        sim::waitMs(50);
        const Picture before = pictureOf(canvas);
        EXPECT_GT(highestAlpha(before), 100);
        const std::size_t textureBytes = graphics().textureBytes();
        engine().suspend();
        EXPECT_EQ(isBlank(pictureOf(canvas)), GetParam());
        engine().resume();
        // Away again before a canvas that waits has drawn its picture again.
        engine().suspend();
        engine().resume();
        sim::waitMs(50);
        const Picture after = pictureOf(canvas);
        // As the pixels show, with their alpha: a capture's colours are divided by it, so that where it is faint, a
        // level of alpha less or more moves them far.
        const auto shown = [](std::uint8_t channel, std::uint8_t alpha) { return channel * alpha / 255.0; };
        int differing = 0;
        for (std::size_t i = 0; i < before.pixels.pixels.size(); ++i) {
            const Pixel a = before.pixels.pixels[i];
            const Pixel b = after.pixels.pixels[i];
            differing += std::abs(a.a - b.a) > 2 || std::abs(shown(a.r, a.a) - shown(b.r, b.a)) > 2 ||
                         std::abs(shown(a.g, a.a) - shown(b.g, b.a)) > 2 ||
                         std::abs(shown(a.b, a.a) - shown(b.b, b.a)) > 2;
        }
        EXPECT_EQ(differing, 0);
        // Whatever held the picture while the game was away has been let go.
        EXPECT_EQ(graphics().textureBytes(), textureBytes);

        // Cleared as the game comes back, before a canvas that waits has drawn its picture again, it stays clear.
        const Vec2 painted = left + Vec2{50, 0};
        EXPECT_GT(after.alphaAt(painted), 0);
        engine().suspend();
        engine().resume();
        canvas.clear();
        sim::waitMs(50);
        EXPECT_EQ(pictureOf(canvas).alphaAt(painted), 0);

        // Painted again, it comes back as it is now.
        stroke(line(kMiddle + Vec2{0, -250}, kMiddle + Vec2{0, 250}));
        sim::waitMs(50);
        engine().suspend();
        engine().resume();
        sim::waitMs(50);
        const Picture again = pictureOf(canvas);
        EXPECT_EQ(again.alphaAt(painted), 0);
        EXPECT_GT(again.paintedAlong(kMiddle + Vec2{0, -200}, kMiddle + Vec2{0, 200}), 50);

        // A tap as soon as the game is back stays, whatever is drawn again as it comes back.
        const Vec2 tapped = kMiddle + Vec2{350, 250};
        const auto acrossTap = [&tapped](const Picture& picture) {
            return picture.paintedAlong(tapped - Vec2{80, 0}, tapped + Vec2{80, 0});
        };
        EXPECT_EQ(acrossTap(again), 0);
        engine().suspend();
        engine().resume();
        sim::tap(tapped);
        sim::waitMs(50);
        EXPECT_GT(acrossTap(pictureOf(canvas)), 5);

        // A stroke under way as the game goes lands, and comes back with the rest.
        const Vec2 from = kMiddle + Vec2{-250, 150};
        sim::down(from);
        sim::slide(from, from + Vec2{200, 0});
        engine().suspend();
        engine().resume();
        sim::waitMs(50);
        EXPECT_GT(pictureOf(canvas).paintedAlong(from + Vec2{20, 0}, from + Vec2{180, 0}), 20);
    }
};

TEST_P(ResumedCanvasTest, EveryCanvasComesBackAsItWasPainted) {
    // Rings that overlap at the stroke's own opacity, a preset's pictures, and plain round stamps, in turn.
    const BaseBrush brushes[] = {presetBrush("brush_circles"), presetBrush("brush06"), roundBrush(40, 0.1)};
    const std::vector<CanvasKind> kinds = canvasKinds();
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        SCOPED_TRACE(kinds[index].name);
        BaseCanvas& canvas = newCanvas(kinds[index], brushes[index % std::size(brushes)]);
        expectKeptAcrossSuspend(canvas);
        canvas.removeSelf();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ResumedCanvasTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "DropsTextures" : "KeepsTextures";
});

}  // namespace
}  // namespace tolvo::painting
