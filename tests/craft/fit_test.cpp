/*
 * Checks how a figure made of parts is built, taken apart and put together again. The first
 * fixture creates the penguin figure on demand, and tests find its parts by name and look at the
 * outline (tiedEdge) and picture (tiedImage) tied to each. From there they follow the pieces:
 * loose parts laid out, cut pieces scattered along the bottom, a fitted piece becoming the part's
 * picture, and parts revealed by key. A kite figure covers the part that has no outline.
 */
#include <gmock/gmock.h>

#include "craft/fit_together.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "tests/craft/support/craft_test.h"
#include "tests/ui/support/ui_test.h"
#include "tools/simulator/driver.h"

namespace tolvo::craft {
namespace {

using testing::ElementsAre;

FigureRecord penguin() {
    const BasePathInfo paths = BasePathInfo::of("penguins/course_penguin");
    return {.basePathInfo = paths,
            .roleName = "penguins/course_penguin",
            .roleJsonFile = paths.exportPath + "skeleton.json"};
}

// The host is built from the three members above it, so it must stay declared after them: members
// are constructed in this order and destroyed in reverse.
class FitTest : public ui::UiTest {
protected:
    ui::CutSoundManager cues_;
    TimerManager timers_;
    TransitionManager transitions_;
    CraftHost host_{timers_, transitions_, cues_};

    // Builds the figure at the first call and hands back the same one afterwards, so a test may
    // call it freely.
    FitTogether& figure() {
        if (!figure_) figure_ = FitTogether::create(stage(), host_, penguin());
        return *figure_;
    }

    // A part may lack an outline or a picture altogether; an empty handle counts as not shown.
    static bool shows(const Handle<DisplayObject>& object) { return object && object->isVisible; }

private:
    Handle<FitTogether> figure_;
};

TEST_F(FitTest, CutAndLaterPartsStartAsPlacesAndTheOthersAsPictures) {
    FitTogether& fit = figure();
    std::vector<std::string> names;
    for (const FitPart* part : fit.skeletonGroup.parts()) names.push_back(part->name);
    // The ice floe is hidden ("hide" 1) and not built.
    EXPECT_THAT(names, ElementsAre("foot-left", "foot-right", "wing-left", "wing-right", "body", "belly", "eyes",
                                   "beak", "hat"));

    // A part that is to be cut shows its outline as the place to fill, and keeps its picture
    // hidden until then.
    for (const char* cut : {"body", "beak", "wing-right", "hat"}) {
        const FitPart& part = *fit.findTargetByName(cut);
        EXPECT_TRUE(shows(part.tiedEdge)) << cut;
        EXPECT_FALSE(shows(part.tiedImage)) << cut;
    }
    // The eyes are not among the cut parts: their picture shows from the start, along with the
    // outline.
    const FitPart& eyes = *fit.findTargetByName("eyes");
    EXPECT_TRUE(shows(eyes.tiedEdge));
    EXPECT_TRUE(shows(eyes.tiedImage));

    const FitPart& body = *fit.findTargetByName("body");
    EXPECT_EQ(body.originalW, 675);
    EXPECT_EQ(body.originalH, 925);
    EXPECT_EQ(body.teidMaskPath, "assets/spine/shape_ext/penguins/course_penguin/masks/body.png");
    EXPECT_EQ(fit.findTargetByName("wing-right")->rotation(), -90);
    EXPECT_EQ(fit.findTargetByName("ice"), nullptr);
}

TEST_F(FitTest, TheLoosePartsAreLaidOutOnce) {
    FitTogether& fit = figure();
    Group& parent = display::newGroup(stage());
    const std::vector<Handle<LoosePart>> first = fit.layout(parent);
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0]->name, "eyes");
    EXPECT_EQ(first[0]->originalW, 450);
    EXPECT_EQ(first[0]->numChildren(), 1);
    // A second call returns the very same objects and adds nothing to the parent, so asking again
    // cannot double the loose parts.
    EXPECT_EQ(fit.layout(parent), first);
    EXPECT_EQ(parent.numChildren(), 1);
}

// Where the lower limit lies above the upper one, scatterX gives the midpoint: (600 + 400) / 2 =
// 500.
TEST_F(FitTest, ScatteredPiecesRestOnTheBottomEdgeWhollyOnScreen) {
    FitTogether& fit = figure();
    Group& pieces = display::newGroup(stage());
    // Moves the parent off the origin, so pieces placed in its coordinates without converting from
    // the screen's would miss the edges.
    pieces.setPosition({100, -50});
    std::vector<DisplayObject*> list;
    for (const char* name : {"body", "beak", "foot-left", "wing-right"}) {
        Group& piece = display::newGroup(pieces);
        piece.name = name;
        const FitPart& part = *fit.findTargetByName(name);
        display::newRect(piece, {}, {part.originalW, part.originalH});
        // The turned part shows on its side, as its cut piece does.
        piece.setRotation(part.rotation());
        list.push_back(&piece);
    }
    // Later rounds start from where the last one left the pieces, so the result must not depend on
    // their starting place.
    for (int round = 0; round < 5; ++round) {
        fit.startToFit(list);
        sim::waitMs(FitTogether::kScatterTime);
        for (const DisplayObject* piece : list) {
            // The box is that of the piece as turned: the wing, at -90 degrees, takes up its
            // height across the screen and its width upwards.
            const Bounds box = piece->contentBounds();
            EXPECT_GE(box.xMin, screen().L - 1e-6) << piece->name;
            EXPECT_LE(box.xMax, screen().R + 1e-6) << piece->name;
            EXPECT_NEAR(box.yMax, screen().B, 1e-6) << piece->name;
        }
    }
    // A piece wider than the screen has no range to pick from, and is centred.
    EXPECT_EQ(scatterX(600, 400), 500);
}

TEST_F(FitTest, AFittedPieceBecomesThePartsPicture) {
    FitTogether& fit = figure();
    FitPart& beak = *fit.findTargetByName("beak");
    DisplayObject& alone = display::newRect(stage(), {}, {10, 10});
    fit.fit("beak", alone);
    EXPECT_EQ(beak.tiedImage.get(), &alone);
    EXPECT_EQ(&beak.child(0), &alone);

    FitPart& body = *fit.findTargetByName("body");
    DisplayObject& under = display::newRect(stage(), {5, 6}, {10, 10});
    DisplayObject& over = display::newRect(stage(), {}, {10, 10});
    // With two objects the second goes on top and becomes the part's picture, while the first lies
    // beneath it as child 0 and keeps its position.
    fit.fit("body", under, &over);
    EXPECT_EQ(body.tiedImage.get(), &over);
    EXPECT_EQ(&body.child(0), &under);
    EXPECT_EQ(&body.child(1), &over);
    EXPECT_EQ(under.position(), (Vec2{5, 6}));
}

TEST_F(FitTest, PartsComeOutByKeyAndOnlyTheFirstRevealHearsOfTheEnd) {
    FitTogether& fit = figure();
    int done = 0;
    // No part has this key, so there is nothing to reveal and the end is reported at once.
    // Otherwise whoever waits for it would wait for ever.
    fit.comeOut("nothing", {}, [&] { ++done; });
    EXPECT_EQ(done, 1);

    std::vector<std::pair<DisplayObject*, bool>> reveals;
    // Notes for each picture whether it was given an end callback, but never calls it. That is why
    // the count of ends stays at 1 below.
    fit.comeOut(
        "material", [&](DisplayObject& picture, const Callback& end) { reveals.emplace_back(&picture, !!end); },
        [&] { ++done; });
    ASSERT_EQ(reveals.size(), 7U);
    // One reveal alone carries the end, so it is reported once and not seven times.
    EXPECT_TRUE(reveals[0].second);
    for (std::size_t index = 1; index < reveals.size(); ++index) EXPECT_FALSE(reveals[index].second);
    EXPECT_FALSE(shows(fit.findTargetByName("body")->tiedEdge));
    EXPECT_TRUE(shows(fit.findTargetByName("body")->tiedImage));
    EXPECT_EQ(done, 1);
}

/// The kite's parts are cut from sheets but have no outline of their own.
using KiteFitTest = CraftTest;

// With no outline to aim at, place() falls back to the part's picture, which is there but hidden
// and so still marks the spot.
TEST_F(KiteFitTest, APartWithoutAnOutlineTakesItsPieceAtItsHiddenPicture) {
    const BasePathInfo paths = BasePathInfo::of(kFigure);
    FitTogether& fit = FitTogether::create(
        stage(), host,
        {.basePathInfo = paths, .roleName = kFigure, .roleJsonFile = paths.exportPath + "skeleton.json"});
    const FitPart& sail = *fit.findTargetByName("sail");
    EXPECT_FALSE(sail.tiedEdge);
    ASSERT_TRUE(sail.tiedImage);
    EXPECT_FALSE(sail.tiedImage->isVisible);
    EXPECT_EQ(sail.place(), sail.tiedImage.get());
}

}  // namespace
}  // namespace tolvo::craft
