// Bakes the course game's roads: content/roads/07_pond.txt into levels/road/level7.level, and start.txt into
// levelstart.level. A demo level, content/demo_levels/dog.txt, is laid out the same way into levels/dog/level2.level,
// with its batches named for what they hold.

#include <algorithm>

#include "course_game/road_format.h"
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

/// The camera demo's tag of a fence; it counts the ground as 1 and what grows as 2.
constexpr int kDemoFenceTag = 3;

/// The names that the camera demo looks its batches up by: the backdrop, the scenery along the road, and the road;
/// and its fences' tag.
void nameDemoBatches(level_doc::LevelInfo& level) {
    std::vector<level_doc::BatchInfo*> batches;
    for (level_doc::NodeInfo& node : level.layers.front().children) {
        if (auto* batch = std::get_if<level_doc::BatchInfo>(&node)) batches.push_back(batch);
    }
    const auto road = std::ranges::find(batches, course_game::kGroundBatch,
                                        [](const level_doc::BatchInfo* batch) { return batch->uniqueName; });
    if (road == batches.end() || road - batches.begin() < 2) {
        throw Error("a demo level needs a backdrop, scenery on its road, and a road");
    }
    for (level_doc::SpriteInfoPtr& sprite : (*(road - 1))->children) {
        if (sprite->spriteName.find("fence") == std::string::npos) continue;
        auto fence = std::make_shared<level_doc::SpriteInfo>(*sprite);
        fence->texture.tag = kDemoFenceTag;
        sprite = fence;
    }
    batches.front()->uniqueName = "hill";
    (*(road - 1))->uniqueName = "tree";
    (*road)->uniqueName = "scene";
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
    for (const std::string& source : baker.list("demo_levels", ".txt")) {
        const std::string name = source.substr(source.rfind('/') + 1, source.rfind('.') - source.rfind('/') - 1);
        baker.add({source}, "demo " + name, source, [source, name](Job& job) {
            level_doc::LevelInfo level = makeRoad(job, source, name);
            nameDemoBatches(level);
            job.write("levels/" + name + "/level2.level", levelText(level));
        });
    }
}

}  // namespace tolvo::baker
