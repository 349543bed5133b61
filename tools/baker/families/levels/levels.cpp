// Bakes each content/levels/NN_name.txt into levels/build/N.xml, and their order into "levels.setting".

#include <charconv>

#include <nlohmann/json.hpp>

#include "tools/baker/core/baker.h"
#include "tools/baker/levels/level_plan.h"

namespace tolvo::baker {
namespace {

// Parsing stops at the first character that is no digit, so "levels/07_hills.txt" gives "7",
// without the zero. A name with no number in front leaves 0, which is refused.
std::string numberOf(const std::string& source) {
    int number = 0;
    std::from_chars(source.data() + source.rfind('/') + 1, source.data() + source.size(), number);
    Place{source}.require(number > 0, "a level's file name begins with its number");
    return std::to_string(number);
}

}  // namespace

void addJobs(Baker& baker) {
    nlohmann::json order = nlohmann::json::array();
    for (const std::string& source : baker.list("levels", ".txt")) {
        order.push_back(numberOf(source));
        const std::string path = fmt::format("levels/build/{}.xml", numberOf(source));
        baker.add({source}, path, source,
                  [source, path](Job& job) { job.write(path, levelXml(makeLevel(job, source, job.read(source)))); });
    }
    // The order itself is the recipe, so adding, removing or renumbering a level changes it, while
    // an edit inside a level doesn't.
    baker.add({"levels"}, "levels.setting", order.dump(),
              [order](Job& job) { job.writeJson("levels/build/levels.setting", order); });
}

}  // namespace tolvo::baker
