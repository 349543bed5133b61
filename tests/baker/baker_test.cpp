/*
 * Bakes small hand-written drawings and checks the pixels, the size list, which jobs run again and
 * what the errors say. The fixture plants sources in a scratch content folder, a bake turns the
 * lines of list.txt into jobs, and finishAssets then settles the asset folder. Bakes within one
 * test share that folder, so the expected job counts depend on the order of the steps.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/baker/workbench.h"
#include "tools/baker/art/picture.h"
#include "tools/baker/art/shipped_picture.h"
#include "tools/baker/track/catalogue.h"
#include "tools/disk/disk.h"

namespace tolvo::baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string drawing(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>\n" + body + "\n</svg>";
}

void addPictures(Baker& baker) {
    for (const Line& line : baker.lines("list.txt")) addPicture(baker, line);
}

class BakerTest : public testing::Test, protected Workbench {
protected:
    BakerTest() {
        source("art/parts.svg", drawing("<rect id='box' width='10' height='10' fill='$colour'/>"));
        // The left half comes from parts.svg in the line's own colour and the right half is plain
        // blue, so a change to parts.svg must reach pair.png but not plain.png.
        source("art/pair.svg",
               drawing("<use href='parts.svg#box'/><rect id='box' x='10' width='10' height='10' fill='#0000ff'/>"));
        source("art/plain.svg", drawing("<rect width='20' height='10' fill='$red.shade'/>"));
        source("list.txt",
               "picture a/pair.png art/pair.svg colour=red size=40x20 density=0.5\npicture b/plain.png art/plain.svg");
    }

    int jobsRun(Fingerprint code = 1) { return bake(addPictures, code).jobsRun; }
};

TEST_F(BakerTest, DrawsSharedPartsInTheLinesColourAndListsTheSize) {
    EXPECT_THAT(bake(addPictures).errors, ElementsAre());
    finishAssets(buildFolder(), {"toys"});

    const Picture pair = Picture::load(assetPath("a/pair.png"));
    // The line asks for 40x20 at density 0.5, so 20 by 10 pixels are drawn while the size list
    // keeps 40 by 20.
    ASSERT_EQ(pair.size(), (Size{20, 10}));
    EXPECT_EQ(pair.pixels().front(), 0xffff0000);
    EXPECT_EQ(pair.pixels().back(), 0xff0000ff);
    EXPECT_EQ(asset("image_info.json"), R"({"assets/a/pair.png":[40,20],"assets/b/plain.png":[20,10]})");
}

TEST_F(BakerTest, RunsOnlyTheJobsThatAChangeReaches) {
    EXPECT_EQ(jobsRun(), 2);
    EXPECT_EQ(jobsRun(), 0);

    source("art/parts.svg", drawing("<circle id='box' r='5' fill='$colour'/>"));
    EXPECT_EQ(jobsRun(), 1) << "a file that a drawing refers to";
    // The comment pushes both picture lines down by one, yet just the pair runs again, because its
    // options changed: a moved line alone must not cause a job to run.
    source("list.txt",
           "# Moved down.\npicture a/pair.png art/pair.svg colour=glass\npicture b/plain.png art/plain.svg");
    EXPECT_EQ(jobsRun(), 1) << "a line";
    std::filesystem::remove(assetPath("b/plain.png"));
    EXPECT_EQ(jobsRun(), 1) << "a lost output";
    EXPECT_EQ(jobsRun(2), 2) << "the code";
}

TEST_F(BakerTest, RemovesWhatNoJobClaimsAndRefusesWhatTwoDo) {
    jobsRun();
    // No job makes the font, yet it has to survive the clean-up, unlike the pair, whose line is
    // gone and whose emptied folder goes with it.
    disk::replace(assetPath("fonts/font.ttf"), "font");
    source("list.txt", "picture b/plain.png art/plain.svg");
    jobsRun();
    finishAssets(buildFolder(), {"toys"});
    EXPECT_FALSE(std::filesystem::exists(assetPath("a")));
    EXPECT_TRUE(asset("b/plain.png"));
    EXPECT_TRUE(asset("fonts/font.ttf"));

    // A second family bakes the same list into the same build folder. The clash is reported once
    // finishAssets is given both names.
    bake(addPictures, 1, "rival");
    EXPECT_THAT(
        [&] {
            finishAssets(buildFolder(), {"toys", "rival"});
        },
        ThrowsMessage<Error>(HasSubstr("b/plain.png is made by both")));
}

TEST_F(BakerTest, ReportsABadSourceByFileAndLineUntilItIsMended) {
    struct Case {
        std::string line, body, error;
    };
    const Case cases[] = {
        {"picture x.png art/none.svg", "", "content/list.txt:2: there is no content/art/none.svg"},
        {"picture x.png art/x.svg size=big", "", "content/list.txt:2: 'big' is not a size"},
        {"picture ../x.png art/x.svg", "", "content/list.txt:2: '../x.png' is not inside"},
        {"picture x.png art/x.svg", "\n<rect fill='$mauve'/>", "content/art/x.svg:3: unknown name $mauve"},
        {"picture x.png art/x.svg", "<rect fill='$red.glow'/>", "content/art/x.svg:2: unknown tone"},
        {"picture x.png art/x.svg", "<use href='plain.svg#wheel'/>", "content/art/x.svg:2: nothing has the id"},
        {"picture x.png art/x.svg", "<rect x=1/>", "content/art/x.svg:2: "},
    };
    for (const auto& [line, body, error] : cases) {
        source("list.txt", "\n" + line);
        source("art/x.svg", drawing(body));
        // Baking twice shows that a failed job is not taken as done: it fails again, with one
        // error, while its source stays bad.
        EXPECT_THAT(bake(addPictures).errors, ElementsAre(StartsWith(error)));
        EXPECT_EQ(bake(addPictures).errors.size(), 1U) << error;
    }
}

TEST_F(BakerTest, RefusesSceneryThatWouldBeCutOff) {
    // The tower stands on y = 0 and is 1000 high, so scale 1.4 gives an accepted 1400, while 1.6
    // would give 1600. A negative scale is held to the same limit.
    source("art/tower.svg", drawing("<rect id='it' x='-50' y='-1000' width='100' height='1000'/>"));
    const auto paint = [this](const std::string& scale) {
        Content sources = content();
        const Line line = parseLines("list.txt", "\nscenery tower tower.svg#it scale=" + scale).front();
        return paintPiece(sources, {.kind = TrackPiece::Kind::Scenery, .line = line}).size;
    };
    EXPECT_NEAR(paint("1.4").height, 1400, 10);
    for (const char* scale : {"1.6", "-1.6"}) {
        EXPECT_THAT([&] { paint(scale); }, ThrowsMessage<Error>(HasSubstr("list.txt:2: tower.svg#it reaches 1500")));
    }
}

TEST(SourceLines, HoldWordsOptionsQuotesAndComments) {
    const auto lines = parseLines("x.txt", "# Title\n\nsign \"a = b\" text=\"go # on\" tint=#ff0000 # why\r\n");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].line, 3);
    EXPECT_THAT(lines[0].words, ElementsAre("sign", "a = b"));
    EXPECT_THAT(lines[0].options, ElementsAre(testing::Pair("text", "go # on"), testing::Pair("tint", "#ff0000")));
}

}  // namespace
}  // namespace tolvo::baker
