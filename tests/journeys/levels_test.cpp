#include <nlohmann/json.hpp>

#include "tests/app/support/game_test.h"
#include "tests/content/support/assets.h"
#include "tests/journeys/support/solution.h"
#include "tests/journeys/support/track_play.h"
#include "ui/screens/course.h"

namespace tolvo::play {
namespace {

constexpr const char* kSmallCar = "51";
constexpr const char* kTallCar = "52";
constexpr int kLevelsForEveryCar = 3;

int levelCount() {
    return static_cast<int>(jsonOf("levels/build/levels.setting").size());
}

class Level : public app::GameTest, public testing::WithParamInterface<int> {
protected:
    Level() { start(); }

    static play::Run runWith(const std::string& dataPath, const Solution& solution) {
        enterLevel(GetParam(), dataPath);
        return playSolution(solution);
    }
};

TEST_P(Level, IsWonByItsSolutionAndNotWithoutItsPieces) {
    std::vector<play::Run> runs;
    for (const std::string& car : {plantCourseCar(kSmallCar), plantSixWheeler(), plantCourseCar(kTallCar)}) {
        const play::Run& run = runs.emplace_back(runWith(car, solutionOf(GetParam())));
        EXPECT_TRUE(run.isWon() && run.seconds() >= 8 && run.seconds() <= 25) << car << " " << run;
    }
    saveOverview(GetParam());
    saveOverview(GetParam(), runs);

    if (level().doNotNeedToBuild()) return;
    const play::Run unbuilt = runWith(plantCourseCar(kSmallCar), {});
    EXPECT_FALSE(unbuilt.isWon()) << unbuilt;
}

class FirstLevel : public Level {};

TEST_P(FirstLevel, IsWonByEveryCourseCar) {
    for (const ui::CourseEntry& course : ui::course::courseInfo()) {
        const play::Run run = runWith(plantCourseCar(course.key), solutionOf(GetParam()));
        EXPECT_TRUE(run.isWon()) << course.key << " " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Level, testing::Range(1, levelCount() + 1), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Levels, FirstLevel, testing::Range(1, kLevelsForEveryCar + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tolvo::play
