#include <gmock/gmock.h>

#include "tools/baker/levels/level_plan.h"

namespace tolvo::baker {
namespace {

class LevelSource : public testing::Test {
protected:
    track::LevelFile make(const std::string& text) { return makeLevel(content_, "level.txt", text); }

    // Goes through the layers in order and matches by prefix, so a short start also finds longer
    // names: "kuai-7" finds "kuai-7-snow" as well.
    static std::vector<track::LevelItem> itemsNamed(const track::LevelFile& level, std::string_view start) {
        std::vector<track::LevelItem> items;
        for (const auto& layer : level.layers) {
            std::ranges::copy_if(layer, std::back_inserter(items),
                                 [&](const auto& item) { return item.name.starts_with(start); });
        }
        return items;
    }

    /// Four lines that make a whole level.
    const std::string sound = "road 3000\n start 600\n star 1000 times=3 every=300\n finish 2500\n";

private:
    Content content_{TOLVO_CONTENT};
};

TEST_F(LevelSource, BlocksJoinUpAndThingsStandOnThem) {
    const auto level =
        make(sound + "ground snow\ndown slope\ngap 500 rise=100\ndown slope loose backwards\n crate 1500 up=10\n");

    const track::LevelItem slope = itemsNamed(level, "kuai-7-snow").at(0);
    EXPECT_TRUE(slope.isFixed && slope.flipX);
    // The slope begins where the road of 3000 ends.
    EXPECT_EQ(slope.position.x, 3000);
    EXPECT_EQ(slope.position.y, 400);

    const track::LevelItem hint = itemsNamed(level, "props-hint-7").at(0);
    // The snow slope matches this start too and comes first, so the loose one is at index 1.
    const track::LevelItem loose = itemsNamed(level, "kuai-7").at(1);
    EXPECT_TRUE(hint.flipX && !loose.isFixed && loose.scale.x == 1) << "the child has to flip it";
    EXPECT_TRUE(hint.position == (Vec2{5000, 500}) && loose.position == hint.position);
    // The second slope starts at 5000: 3000, the first slope's 1500 and the gap of 500. The crate
    // is 1500 further, less 75, at 6425. Its height is 400 less the rise of 100 and the 10 of up.
    EXPECT_TRUE(itemsNamed(level, "prop-wooden-1").at(0).position == (Vec2{6425, 290}));
    EXPECT_EQ(itemsNamed(level, "prop-rim").size(), 2) << "one island";
}

TEST_F(LevelSource, AStoreyIsAnIslandOfItsOwnWithItsOwnThings) {
    const auto level = make(sound + "crate 1500\nstorey 1000 height=2000\nroad 1000\n crate 500\n");

    const auto crates = itemsNamed(level, "prop-wooden-1");
    EXPECT_TRUE(crates.at(0).position == (Vec2{1425, 0}));
    // Places in a storey count from its own start: 1000 + 500 - 75 is 1425, right above the first
    // crate, and a height of 2000 is a y of -2000.
    EXPECT_TRUE(crates.at(1).position == (Vec2{1425, -2000}));
    // An island has two rims, so the storey brings the count to four.
    EXPECT_EQ(itemsNamed(level, "prop-rim").size(), 4);
}

TEST_F(LevelSource, AMistakeIsReportedAtItsLine) {
    const std::pair<std::string, const char*> cases[] = {
        {sound + "road 300", "level.txt:5: a road's length"},
        {sound + "gap 120", "level.txt:5: a gap's width"},
        {sound + "step -70", "level.txt:5: a step's height"},
        {sound + "storey 0 height=120", "level.txt:5: a storey's place"},
        {sound + "over slope", "level.txt:5: 'slope' is laid by up or down"},
        {sound + "block wedge 1210", "level.txt:5: a block's place"},
        {sound + "unicorn 100", "level.txt:5: 'unicorn' is no keyword"},
        {sound + "start 1000", "level.txt:5: there is a start already"},
        {sound + "star 2900", "level.txt:5: this star lies beyond"},
        {sound + "tree 2400", "level.txt:5: the tree hides the finish"},
        {sound + "spring 900 loose turn=10", "level.txt:5: a loose piece is not"},
        {sound + "crate 900 onLoad=destroy,target=x", "level.txt:5: a track's scripts have no target"},
        {"road 3000\nstart 300\nstar 900 times=3 every=1\nfinish 2500", "level.txt:2: the car needs fixed road"},
        {"road 3000\nstart 600\nstar 900\nfinish 2500", "level.txt:1: a level needs 3 stars"},
        {"road 3000\nstart 600", "level.txt:1: the level has no finish"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { make(text); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace tolvo::baker
