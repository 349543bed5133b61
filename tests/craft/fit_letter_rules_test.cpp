#include <gmock/gmock.h>

#include "craft/cut/fit_letter.h"

namespace tolvo::craft {
namespace {

using testing::ElementsAre;

TEST(FitLetterRules, SplitsANameIntoItsCharactersWhateverItsScript) {
    EXPECT_THAT(charactersOf("pen"), ElementsAre("p", "e", "n"));
    EXPECT_THAT(charactersOf("ögon"), ElementsAre("ö", "g", "o", "n"));
    EXPECT_THAT(charactersOf("企鹅"), ElementsAre("企", "鹅"));
    // A stray continuation byte, and a lead byte cut short, still count once each.
    EXPECT_THAT(charactersOf("a\x80\xe4"), ElementsAre("a", "\x80", "\xe4"));
    EXPECT_TRUE(charactersOf("").empty());
}

TEST(FitLetterRules, SpreadsTheGamesOverTheTopOfTheArc) {
    struct Case {
        int count;
        int index;
        Vec2 place;
    };
    for (const Case& c : {Case{3, 0, {-606.22, -350}}, Case{3, 1, {0, -700}}, Case{3, 2, {606.22, -350}},
                          Case{2, 1, {606.22, -350}}, Case{1, 0, {0, -700}}}) {
        const Vec2 place = gameButtonPlace(c.index, c.count);
        EXPECT_NEAR(place.x, c.place.x, 0.01) << c.index << " of " << c.count;
        EXPECT_NEAR(place.y, c.place.y, 0.01) << c.index << " of " << c.count;
    }
}

TEST(FitLetterRules, PutsAMissedLetterBesideTheFigureAndAboveItOnlyFromAbove) {
    const Bounds figure{100, 100, 300, 300};
    struct Case {
        Bounds letter;
        Vec2 place;
    };
    for (const Case& c : {
             // Its left edge lies left of the figure's, and its top above it.
             Case{{90, 90, 130, 130}, {80, 80}},
             // Right and low: beside on the right, at its own height.
             Case{{250, 250, 290, 290}, {320, 270}},
             // Its centre left of the figure's centre, its top below the figure's top but its centre above the middle.
             Case{{150, 150, 190, 190}, {80, 80}},
         }) {
        const Vec2 place = letterClearOf(c.letter, figure);
        EXPECT_DOUBLE_EQ(place.x, c.place.x);
        EXPECT_DOUBLE_EQ(place.y, c.place.y);
    }
}

}  // namespace
}  // namespace tolvo::craft
