#include <nlohmann/json.hpp>

#include "tools/baker/core/baker.h"

namespace tolvo::baker {

/// The behaviour-tree exports ship as they are, once they are known to be JSON.
void addJobs(Baker& baker) {
    for (const std::string& source : baker.list("ai", ".json")) {
        const std::string path = "ai/" + source.substr(source.rfind('/') + 1);
        baker.add({source}, path, source, [source, path](Job& job) {
            const std::string text = job.read(source);
            Place{source}.require(nlohmann::json::accept(text), "not JSON");
            job.write(path, text);
        });
    }
}

}  // namespace tolvo::baker
