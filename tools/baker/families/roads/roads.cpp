// Bakes the course game's roads: content/roads/07_pond.txt into levels/road/level7.level, and start.txt into
// levelstart.level.

#include "tools/baker/core/baker.h"
#include "tools/baker/documents/level_documents.h"
#include "tools/baker/families/roads/flipbooks.h"
#include "tools/baker/families/roads/road_document.h"

namespace tolvo::baker {
namespace {

std::string documentOf(const std::string& source) {
    const std::size_t first = source.find_first_not_of('0', source.rfind('/') + 1);
    return "level" + source.substr(first, source.find_first_of("_.", first) - first);
}

}  // namespace

void addJobs(Baker& baker) {
    baker.add({kRoadThings}, "course.sprites", "", bakeFlipbooks);
    for (const std::string& source : baker.list("roads", ".txt")) {
        const std::string name = documentOf(source);
        baker.add({source}, name, source, [source, name](Job& job) {
            job.write("levels/road/" + name + ".level", levelText(makeRoad(job, source, name)));
        });
    }
}

}  // namespace tolvo::baker
