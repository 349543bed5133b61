/*
 * Plays the painting step through simulated touches, from choosing a brush to a saved figure on
 * disk. The fixture builds a penguin figure and a painting step in one view; a test hands the
 * figure to the step with `setTarget`, brings the bar in with `appear` and waits for it before
 * tapping its buttons. Strokes land in one paint layer per drawable part, and saving turns those
 * layers into a folder of pictures and an entry in the saved list. The later tests call
 * `saveToFile` directly to overlap saves or cut them short.
 */
#include "craft/paint/paint.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "car/document/saved_cars.h"
#include "craft/fit_together.h"
#include "craft/paint/slider.h"
#include "craft/paint/toolbar.h"
#include "craft/save.h"
#include "engine/device/device.h"
#include "engine/display/display.h"
#include "engine/files/files.h"
#include "figures/load_spine.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/storage/data_manager.h"
#include "tests/ui/support/ui_test.h"
#include "tools/simulator/driver.h"
#include "ui/sound/sound_list.h"

namespace tolvo::craft {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PaintTest : public ui::UiTest {
protected:
    PaintTest() {
        cues_.init();
        const BasePathInfo paths = BasePathInfo::of("penguins/course_penguin");
        // `comeOut` and the tests that read the figure rely on this being placed first; the step
        // created below gets no figure until a test calls `setTarget`.
        fit_ = FitTogether::create(view_, host_,
                                   {.basePathInfo = paths,
                                    .roleName = "penguins/course_penguin",
                                    .roleJsonFile = paths.exportPath + "skeleton.json"});
        fit_->setPosition({screen().CX, screen().CY});
        fit_->comeOut("material", [](DisplayObject&, const Callback&) {}, {});
        step_ = PaintingStep::create({.view = view_,
                                      .timerHelper = timerHelper_,
                                      .courseType = "penguins",
                                      .drawCue = crayonCue(),
                                      .onSaved = [this](const std::string& path) { saved_.push_back(path); }});
    }

    ~PaintTest() override { cues_.destroy(); }

    FitSkeleton& figure() { return fit_->skeletonGroup; }
    PaintingStep& step() { return *step_; }
    BrushBar& bar() { return step().toolbarManager(); }
    Vec2 centreOf(std::string_view part) { return fit_->findTargetByName(part)->localToContent(); }

    void tapOk() {
        // The button shows one member at a time, so the tap goes to the current one. Two calls in
        // a row therefore press the first face and then the confirming one.
        const ui::SwitchButton& ok = step().close();
        sim::tap(ok.member(ok.curIdx()).contentBounds().center());
    }

    /// The entries of the saved list that are texts: those of painted figures.
    static std::vector<std::string> savedList() {
        std::vector<std::string> texts;
        // A missing list loads as an empty array, so a test that saved nothing sees no entries.
        // Entries that are not texts share the list and are skipped.
        for (const Json& entry : Data().load(std::string(car::savedFileName), Json::array())) {
            if (entry.is_string()) texts.push_back(entry.get<std::string>());
        }
        return texts;
    }

    // Members are initialised in the order they are declared: `view_` has to precede
    // `timerHelper_`, and the two managers and the cues have to precede `host_`, which is built
    // from them.
    Group& view_ = display::newGroup(stage());
    ui::CutSoundManager cues_;
    TimerManager timers_;
    TransitionManager transitions_;
    CraftHost host_{timers_, transitions_, cues_};
    ui::TimerHelper timerHelper_{view_};
    Handle<FitTogether> fit_;
    Handle<PaintingStep> step_;
    std::vector<std::string> saved_;
};

TEST_F(PaintTest, OnlyThePartsMarkedForDrawingGetLayersAndOnlyOnce) {
    step().setTarget(figure());
    // Setting the same figure again must not add a second manager or double the layers.
    step().setTarget(figure());
    ASSERT_EQ(step().canvasManagerList().size(), 1U);
    const CanvasManager& manager = *step().canvasManagerList().front();
    std::vector<std::string> layers;
    for (const Handle<PaintLayer>& layer : manager.canvasList) layers.push_back(layer->name);
    EXPECT_THAT(layers, ElementsAre("body", "belly"));
    EXPECT_EQ(manager.canvasList[0]->maskPath, "assets/spine/shape_ext/penguins/course_penguin/masks/body.png");
    EXPECT_EQ(manager.canvasList[0]->touch.count(), 1);
    // The bar starts with its first colour, at the slider's middle.
    EXPECT_EQ(manager.brushName, kBrushMarker);
    EXPECT_EQ(manager.brushColor, hex2rgb("00ccff"));
    // The slider's middle is 0.5, which gives a brush scale of 0.2 + 0.5 = 0.7.
    EXPECT_DOUBLE_EQ(manager.brushSize.scale, 0.7);
}

TEST_F(PaintTest, TheSliderRunsTheBrushAndTheButtonsFromEndToEnd) {
    // Both scales grow evenly with the value: the brush by 1.0 from 0.2, the buttons by 0.2 from
    // 0.96. At 0.5 that makes 0.7 and 1.06.
    for (const auto& [value, brush, buttons] : {std::tuple{0.0, 0.2, 0.96}, {0.5, 0.7, 1.06}, {1.0, 1.2, 1.16}}) {
        EXPECT_DOUBLE_EQ(BrushBar::brushScaleAt(value), brush);
        EXPECT_DOUBLE_EQ(BrushBar::buttonScaleAt(value), buttons);
    }
    step().setTarget(figure());
    step().appear();
    sim::waitMs(PaintingStep::kBarInMs);
    VerticalSlider& slider = bar().slider();
    const Vec2 knob = slider.knob().localToContent();
    // Dragging 2000 down goes far beyond the track, so the value must stop at 1 rather than run
    // on; dragging up past the other end must stop at 0.
    sim::drag(knob, knob + Vec2{0, 2000});
    EXPECT_EQ(slider.value, 1);
    EXPECT_DOUBLE_EQ(step().currentCanvasManager()->brushSize.scale, 1.2);
    sim::drag(slider.knob().localToContent(), knob - Vec2{0, 2000});
    EXPECT_EQ(slider.value, 0);
    EXPECT_DOUBLE_EQ(step().currentCanvasManager()->brushSize.scale, 0.2);
}

TEST_F(PaintTest, AKnobAsHighAsItsTrackStaysAndKeepsItsValue) {
    int moves = 0;
    const std::string knobPicture = image("/scene/draw/brs.png");
    // With the same picture for knob and track there is no room to travel. Working out the value
    // as position over travel would be 0 / 0, so a drag must report its moves yet leave both the
    // value and the knob's position alone.
    auto& slider = view_.add<VerticalSlider>(VerticalSlider::Options{
        .top = knobPicture, .bottom = knobPicture, .onMove = [&](const TouchEvent&) { ++moves; }});
    slider.setPosition({screen().CX, screen().CY});
    slider.setSliderValue(0.5);
    EXPECT_EQ(slider.travel(), 0);
    const Vec2 knob = slider.knob().localToContent();
    sim::drag(knob, knob + Vec2{0, 300});
    EXPECT_GT(moves, 0);
    EXPECT_EQ(slider.value, 0.5);
    EXPECT_EQ(slider.knob().y(), 0);
}

TEST_F(PaintTest, ColoursAndTheEraserSetTheBrushAndTheBarShowsWhatIsOn) {
    step().setTarget(figure());
    step().appear();
    sim::waitMs(PaintingStep::kBarInMs);
    CanvasManager& manager = *step().currentCanvasManager();
    ui::ButtonBar& colours = bar().brushes();
    // The centre is read at each tap, from the entry's picture on screen, so the lambda must be
    // called once the bar has come to rest.
    const auto colour = [&](int id) { return colours.entry(id).defImage().contentBounds().center(); };
    sim::tap(colour(3));
    EXPECT_EQ(manager.brushColor, hex2rgb("da0501"));
    EXPECT_TRUE(colours.entry(3).overImage().isVisible);

    const Vec2 eraser = bar().eraser().localToContent();
    sim::tap(eraser);
    EXPECT_TRUE(manager.isEraser());
    EXPECT_EQ(bar().eraser().curIdx(), 1);
    sim::tap(colour(0));
    EXPECT_FALSE(manager.isEraser());
    EXPECT_EQ(bar().eraser().curIdx(), 0);

    // Sliding off the eraser keeps the colour, and the bar shows it again.
    sim::down(eraser);
    // Pressing the eraser already takes the highlight off the colour, before any release. Letting
    // go 600 above it cancels the press, so the highlight has to be put back by hand of the bar
    // and the brush must never have become an eraser.
    EXPECT_FALSE(colours.entry(0).overImage().isVisible);
    sim::moveTo(eraser + Vec2{0, -600});
    sim::up(eraser + Vec2{0, -600});
    EXPECT_FALSE(manager.isEraser());
    EXPECT_EQ(bar().eraser().curIdx(), 0);
    EXPECT_TRUE(colours.entry(0).overImage().isVisible);
}

TEST_F(PaintTest, AStrokeBegunOnAPartPaintsThatPartOnly) {
    step().setTarget(figure());
    CanvasManager& manager = *step().currentCanvasManager();
    manager.setBrushSize(1.2);
    // From beside the belly, which lies over the body's middle, out over the body's top corner and the paper.
    const Vec2 start = centreOf("body") + Vec2{-280, 0};
    // The stroke passes over other parts and the paper, yet the layer under its first point keeps
    // it to the end. Only that layer may become dirty.
    sim::drag(start, start + Vec2{-171, -1350}, 30);
    PaintLayer& body = *manager.canvasList[0];
    EXPECT_TRUE(body.getDirty);
    EXPECT_FALSE(manager.canvasList[1]->getDirty);

    // Turns a point measured from the layer's centre into a pixel: 0 lands on the middle column,
    // and minus half the width lands on column 0. Dividing by the layer's size first lets it serve
    // both the texture and the capture, whatever their resolutions.
    const auto alphaAt = [&](const Bitmap& pixels, Vec2 local) {
        const auto x = static_cast<int>((local.x / body.width() + 0.5) * pixels.width);
        const auto y = static_cast<int>((local.y / body.height() + 0.5) * pixels.height);
        return pixels.at(x, y).a;
    };
    // The corner of the layer's box, beyond the body's round edge, took paint that its mask keeps from showing.
    const Vec2 corner = body.contentToLocal(start + Vec2{-171, -1350} * (400.0 / 1350));
    const Vec2 inside = body.contentToLocal(start);
    // The texture holds the paint before masking and the capture shows the layer as drawn, so the
    // same corner is opaque in one and clear in the other. The inside point guards against a
    // capture that is clear everywhere.
    EXPECT_GT(alphaAt(body.texture().pixels(), corner), 200);
    const Bitmap shown = display::capturePixels(body);
    EXPECT_EQ(alphaAt(shown, corner), 0);
    EXPECT_GT(alphaAt(shown, inside), 200);
}

TEST_F(PaintTest, OneOkTurnsBackWithNothingSaved) {
    step().setTarget(figure());
    step().appear();
    sim::waitMs(PaintingStep::kBarInMs);
    tapOk();
    EXPECT_EQ(step().close().curIdx(), 1);
    // The first tap only arms the button; once the wait runs out it falls back to its first face,
    // and a later tap would have to start over. No data folder may exist, since nothing was
    // confirmed.
    sim::waitMs(PaintingStep::kConfirmWaitMs);
    EXPECT_EQ(step().close().curIdx(), 0);
    EXPECT_TRUE(saved_.empty());
    EXPECT_FALSE(files().exists({"data", BaseDir::Documents}));
}

TEST_F(PaintTest, OkTwiceSavesTheFigureAndTwoSavesInASecondKeepApart) {
    step().setTarget(figure());
    step().appear();
    sim::waitMs(PaintingStep::kBarInMs);
    const Vec2 body = centreOf("body");
    sim::drag(body, body + Vec2{100, 100});
    tapOk();
    tapOk();
    ASSERT_TRUE(sim::waitUntil([&] { return !saved_.empty(); }, 3000));
    const std::string& path = saved_.front();
    EXPECT_THAT(path, testing::MatchesRegex("data/penguins_course_penguin_[0-9]+"));
    // Each painted part is written as two pictures, and the whole figure as one thumbnail.
    for (const char* file : {"thumb.png", "body_1.png", "body_2.png", "belly_1.png", "belly_2.png"}) {
        EXPECT_TRUE(files().exists(FilePath{path, BaseDir::Documents} / file)) << file;
    }
    EXPECT_THAT(savedList(), ElementsAre(path));
    // The figure is back where it was, whole.
    EXPECT_EQ(figure().parent(), fit_.get());
    EXPECT_EQ(figure().xScale(), 1);

    // The folder loads back as the painted figure: each painted part shows its picture and its paint.
    const figures::FigureLoad loaded = figures::load_spine::create(stage(), path);
    for (const char* painted : {"body", "belly"}) {
        const figures::FigurePart* part = loaded.role->objectByUniqueName(painted);
        ASSERT_TRUE(part && part->tiedImage) << painted;
        const Group& layers = *part->tiedImage->asGroup();
        ASSERT_EQ(layers.numChildren(), 2) << painted;
        EXPECT_GT(layers.child(1).contentWidth(), 0);
    }
    const figures::FigurePart& bodyPart = *loaded.role->objectByUniqueName("body");
    // Child 1 is drawn above child 0, so `body_2.png` must be the paint and not the picture
    // beneath it.
    EXPECT_EQ(dynamic_cast<const Picture&>(bodyPart.tiedImage->asGroup()->child(1)).file().name, path + "/body_2.png");
    loaded.clear();

    // Two saves asked for at once: each takes the figure from its own place, shows it on its paper, and puts it
    // back.
    const Vec2 place = figure().position();
    SaveHost host{.view = view_, .timers = timerHelper_, .courseType = "penguins"};
    std::vector<std::optional<std::string>> again;
    // The second save is asked for before the first has run, so both work on the same figure.
    // Folder names end in a count of seconds and could clash; the two paths must differ all the
    // same.
    saveToFile(host, figure(), [&](std::optional<std::string> next) { again.push_back(next); });
    saveToFile(host, figure(), [&](std::optional<std::string> next) { again.push_back(next); });
    ASSERT_TRUE(sim::waitUntil([&] { return again.size() == 2; }, 3000));
    ASSERT_TRUE(again[0] && again[1]);
    EXPECT_NE(*again[0], *again[1]);
    EXPECT_THAT(savedList(), ElementsAre(path, *again[0], *again[1]));
    EXPECT_EQ(figure().parent(), fit_.get());
    EXPECT_EQ(figure().position(), place);
    const auto thumbOf = [](const std::string& folder) {
        return files().read(FilePath{folder, BaseDir::Documents} / "thumb.png").value_or("");
    };
    const std::string thumb = thumbOf(path);
    ASSERT_FALSE(thumb.empty());
    // The thumbnails are compared byte for byte, so a figure caught off its place or at another
    // scale would show. Comparing inside `EXPECT_TRUE` keeps a failure from printing the raw
    // picture data.
    EXPECT_TRUE(thumbOf(*again[0]) == thumb) << "the first of the two shows the figure as the first save did";
    EXPECT_TRUE(thumbOf(*again[1]) == thumb) << "and so does the second";
}

TEST_F(PaintTest, AFailedSaveListsNothingAndLeavesNoFolder) {
    step().setTarget(figure());
    step().appear();
    sim::waitMs(PaintingStep::kBarInMs);
    const std::size_t alerts = device().alerts().size();
    // The gate refuses each disk step on a path below `data/` but not on `data` itself, so the
    // empty folder may be left behind. That is why the check further down accepts either no folder
    // or an empty one.
    files().setDiskGate([](DiskStep, const FilePath& path) { return !path.name.starts_with("data/"); });
    tapOk();
    tapOk();
    sim::waitMs(1500);
    // The gate is lifted before the checks so that it cannot affect what they read.
    files().setDiskGate({});
    EXPECT_TRUE(saved_.empty());
    EXPECT_EQ(device().alerts().size(), alerts + 1);
    EXPECT_THAT(savedList(), ElementsAre());
    const auto folders = files().list({"data", BaseDir::Documents});
    EXPECT_TRUE(!folders || folders->empty());
    // The child can go on painting and try again.
    EXPECT_EQ(step().close().curIdx(), 0);
}

TEST_F(PaintTest, LeavingInMidSaveLeavesNeitherFolderNorEntry) {
    step().setTarget(figure());
    SaveHost host{.view = view_, .timers = timerHelper_, .courseType = "penguins"};
    bool called = false;
    saveToFile(host, figure(), [&](const std::optional<std::string>&) { called = true; });
    sim::waitMs(300);
    // Clearing the helper stops the save part way. The second that follows gives any leftover
    // timer the chance to call back or write a folder, which it must not.
    timerHelper_.clear();
    sim::waitMs(1000);
    EXPECT_FALSE(called);
    EXPECT_FALSE(files().exists({"data", BaseDir::Documents}));
    EXPECT_THAT(savedList(), ElementsAre());
}

/// Where a figure stands, as a save must find it and leave it.
struct Standing {
    const Group* parent;
    // Holds the parent's children in drawing order, the figure among them, so a figure put back at
    // the wrong depth compares as different.
    std::vector<const DisplayObject*> siblings;
    Vec2 position;
    double rotation;
    Vec2 scales;

    static Standing of(const DisplayObject& figure) {
        std::vector<const DisplayObject*> siblings;
        if (const Group* parent = figure.parent()) {
            for (const DisplayObject* child : parent->children()) siblings.push_back(child);
        }
        return {figure.parent(), siblings, figure.position(), figure.rotation(), figure.scales()};
    }

    // Numbers are compared exactly, so a save has to put back the values it found; recomputing
    // them could be off by a rounding.
    bool operator==(const Standing&) const = default;
};

// GoogleTest prints a failed comparison through this operator.
std::ostream& operator<<(std::ostream& out, const Standing& standing) {
    return out << "at " << standing.position.x << ", " << standing.position.y << ", turned " << standing.rotation
               << ", scaled " << standing.scales.x << " x " << standing.scales.y << ", " << standing.siblings.size()
               << " siblings";
}

TEST_F(PaintTest, ASaveLeavesTheFigureAsItFoundItEvenWhenItIsCutShort) {
    step().setTarget(figure());
    // Shrunk, stretched a little, turned, moved and under a sibling.
    figure().setScale({0.8, 0.75});
    figure().setRotation(12);
    figure().translate({35, -20});
    display::newRect(*fit_, {0, 0}, {50, 50}).name = "over the figure";
    const Standing found = Standing::of(figure());
    // The figure must not be the topmost child, or putting it back on top would pass unnoticed.
    ASSERT_NE(found.siblings.back(), &figure());
    SaveHost host{.view = view_, .timers = timerHelper_, .courseType = "penguins"};
    std::vector<std::optional<std::string>> saved;
    const auto save = [&] {
        saveToFile(host, figure(), [&](std::optional<std::string> path) { saved.push_back(path); });
    };

    save();
    ASSERT_TRUE(sim::waitUntil([&] { return !saved.empty(); }, 3000));
    ASSERT_TRUE(saved.back());
    EXPECT_EQ(Standing::of(figure()), found) << "after a whole save";

    // Stopped while the figure stands on its paper, the save gives it back at once, whether or not another is asked
    // for in the same frame; the next save then takes it from its place and gives it back too.
    for (const bool saveAgainAtOnce : {false, true}) {
        SCOPED_TRACE(saveAgainAtOnce ? "saved again at once" : "left");
        // Emptied so that the wait for the next save cannot be satisfied by an earlier result.
        saved.clear();
        save();
        sim::waitMs(150);
        ASSERT_NE(figure().parent(), fit_.get()) << "on its paper";
        timerHelper_.clear();
        // Asked for before a frame passes, so the new save begins right after the old one was
        // stopped. It must record the figure's real place and not the paper it was standing on.
        if (saveAgainAtOnce) save();
        sim::runFrames(1);
        EXPECT_EQ(Standing::of(figure()), found) << "after a save cut short";
        EXPECT_EQ(view_.numChildren(), 2) << "the paper is gone: the figure's screen and the painting";
        if (saveAgainAtOnce) {
            sim::waitMs(150);
            EXPECT_NE(figure().parent(), fit_.get()) << "the next save shows it on its paper";
            ASSERT_TRUE(sim::waitUntil([&] { return !saved.empty(); }, 3000));
            EXPECT_TRUE(saved.back());
            EXPECT_EQ(Standing::of(figure()), found) << "after the next save";
        }
    }
}

TEST_F(PaintTest, TheFolderTakesTheRolesShortName) {
    // Only the part of the role after the slash is used; the full name would repeat the course, as
    // in `penguins_penguins`. The last number is the time passed in.
    EXPECT_EQ(paintedFolderName("penguins", "penguins/course_penguin", 1700000000),
              "data/penguins_course_penguin_1700000000");
}

}  // namespace
}  // namespace tolvo::craft
