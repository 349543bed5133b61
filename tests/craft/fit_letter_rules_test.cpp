#include <algorithm>
#include <cmath>
#include <numbers>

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
    const Bounds wide{-1000, -1000, 1000, 1000};
    struct Case {
        Bounds letter;
        Bounds screen;
        Vec2 place;
    };
    for (const Case& c : {
             // Its left edge lies left of the figure's, and its top above it.
             Case{{90, 90, 130, 130}, wide, {80, 80}},
             // Right and low: beside on the right, at its own height.
             Case{{250, 250, 290, 290}, wide, {320, 270}},
             // Its centre left of the figure's centre, its top below the figure's top but its centre above the middle.
             Case{{150, 150, 190, 190}, wide, {80, 80}},
             // The screen ends close beside the figure: the letter goes as far as the screen lets it, and whole.
             Case{{250, 250, 290, 290}, {0, 0, 330, 400}, {310, 270}},
             Case{{90, 90, 130, 130}, {70, 90, 400, 400}, {90, 110}},
         }) {
        const Vec2 place = letterClearOf(c.letter, figure, c.screen);
        EXPECT_DOUBLE_EQ(place.x, c.place.x) << c.letter.xMin << " in " << c.screen.xMax;
        EXPECT_DOUBLE_EQ(place.y, c.place.y) << c.letter.xMin << " in " << c.screen.xMax;
    }
}

TEST(FitLetterRules, KeepsTheLettersBodiesFarEnoughInForTheirPicturesToShowWholeHoweverTheyLie) {
    const Bounds screen{-500, 0, 1500, 2000};
    struct Case {
        const char* what;
        Bounds picture;
        Bounds body;
        double reach;
    };
    for (const Case& c : {
             // A letter: its picture raised by 8% of its height above a body 60% as high.
             Case{"a letter", Bounds::around({0, -20}, {100, 250}), Bounds::around({}, {100, 150}), 70},
             Case{"a body as big as the picture", Bounds::around({}, {100, 250}), Bounds::around({}, {100, 250}), 0},
             Case{"a picture off the body's centre", Bounds::around({3, 4}, {10, 10}), Bounds::around({}, {10, 10}), 5},
             Case{"a body wider than the picture", Bounds::around({0, 30}, {100, 50}), Bounds::around({}, {200, 50}),
                  30},
             Case{"a picture within the body", Bounds::around({}, {10, 10}), Bounds::around({}, {20, 20}), 0},
         }) {
        const Bounds room = letterRoom(screen, c.picture, c.body);
        EXPECT_NEAR(room.xMin, screen.xMin + c.reach, 1e-9) << c.what;
        EXPECT_NEAR(room.yMin, screen.yMin + c.reach, 1e-9) << c.what;
        EXPECT_NEAR(room.xMax, screen.xMax - c.reach, 1e-9) << c.what;
        EXPECT_NEAR(room.yMax, screen.yMax - c.reach, 1e-9) << c.what;

        // Turned any way, the picture reaches past the body by no more than that, towards any edge; and some turn
        // reaches that far, so the room is no smaller than it must be.
        double farthest = 0;
        for (int degrees = 0; degrees < 360; ++degrees) {
            const double turn = degrees * std::numbers::pi / 180;
            const auto turned = [turn](const Bounds& box) {
                Bounds around = Bounds::none();
                for (const Vec2 corner : {Vec2{box.xMin, box.yMin}, Vec2{box.xMax, box.yMin}, Vec2{box.xMin, box.yMax},
                                          Vec2{box.xMax, box.yMax}}) {
                    around.include(Vec2{corner.x * std::cos(turn) - corner.y * std::sin(turn),
                                        corner.x * std::sin(turn) + corner.y * std::cos(turn)});
                }
                return around;
            };
            const Bounds picture = turned(c.picture);
            const Bounds body = turned(c.body);
            for (const double past : {body.xMin - picture.xMin, body.yMin - picture.yMin, picture.xMax - body.xMax,
                                      picture.yMax - body.yMax}) {
                EXPECT_LE(past, c.reach + 1e-9) << c.what << " turned " << degrees;
                farthest = std::max(farthest, past);
            }
        }
        EXPECT_NEAR(farthest, c.reach, 0.05 * c.reach + 1e-9) << c.what;
    }
}

}  // namespace
}  // namespace tolvo::craft
