/*
 * Adds one job for each line of shipping/cars.txt, which builds a car from its steps and writes it
 * to its own folder. The steps are read as the job is added; the job checks the car before writing
 * the folder.
 */
#include "tools/baker/cars/car_folder.h"
#include "tools/baker/cars/car_rules.h"
#include "tools/baker/core/baker.h"

namespace tolvo::baker {

void addJobs(Baker& baker) {
    const std::vector<Piece> pieces = readPieces(baker);
    for (const Line& line : baker.lines("shipping/cars.txt")) {
        line.require(line.keyword() == "course" && line.words.size() == 3, "expected: course KEY SOURCE");
        line.require(baker.exists(line.word(2)), "there is no content/{}", line.word(2));
        const std::vector<Step> steps = readSteps(baker.lines(line.word(2)), pieces);
        std::string recipe = line.text;
        // Both texts count, so a change to a step or to its piece changes the recipe.
        for (const Step& step : steps) recipe += step.line.text + step.piece.recipe();
        const std::string folder = "course/" + line.word(1);
        baker.add(line, folder, recipe, [=](Job& job) {
            const Car car(job, steps);
            checkCar(car, {line.word(2)});
            writeCarFolder(job, folder, car);
        });
    }
}

}  // namespace tolvo::baker
