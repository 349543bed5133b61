/*
 * Bakes a skeleton for each line of the shipping list: the motion is read, its drawing is cut into
 * parts, and the skeleton's JSON and a picture of every part are written under one folder. The
 * JSON and the pictures come from the same cutout, so that they agree.
 */
#include <nlohmann/json.hpp>

#include "tools/baker/core/baker.h"
#include "tools/baker/figures/skeleton_json.h"

namespace tolvo::baker {
namespace {

/// Equipment rides on a car that is shown at a fraction of its size in the workshop.
constexpr double kDefaultDensity = 0.5;

void bakeSkeleton(Job& job, const Line& line) {
    const Motion motion = readMotion(job, line.word(2));
    // Without the option, cutOut is given no size.
    const auto size = line.has("size") ? std::optional(line.toSize(line.option("size"))) : std::nullopt;
    const Cutout cutout = cutOut(job, motion.drawing, size, line.number("density", kDefaultDensity));
    const std::string folder = "spine/shape/" + line.word(1);
    job.writeJson(folder + "/export/skeleton.json", skeletonJson(motion, cutout));
    for (const Part& part : cutout.parts) {
        writePng(job, fmt::format("{}/images/{}.png", folder, part.name), part.picture, part.box.size());
    }
}

}  // namespace

void addJobs(Baker& baker) {
    for (const Line& line : baker.lines("shipping/skeletons.txt")) {
        line.require(line.keyword() == "skeleton", "unknown keyword '{}'", line.keyword());
        line.allowOptions({"size", "density"});
        // The job holds its own copy of the line, so it does not depend on the list still being
        // there when it runs.
        baker.add(line, line.word(1), [line](Job& job) { bakeSkeleton(job, line); });
    }
}

}  // namespace tolvo::baker
