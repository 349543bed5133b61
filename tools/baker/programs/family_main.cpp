/*
 * Bakes one family: addJobs fills the Baker, which must happen before run(), and the report then
 * decides between failure and a summary. Nothing is printed when no job ran and nothing failed.
 */
#include "tools/baker/core/baker.h"
#include "tools/baker/programs/program.h"
#include "tools/disk/disk.h"

namespace tolvo::baker {
namespace {

void bakeFamily(const Arguments& arguments) {
    require(arguments.size() == 3, "usage: bake-FAMILY FAMILY CONTENT_FOLDER BUILD_FOLDER");
    const std::string& family = arguments[0];
    // The fingerprint is that of the running program's own file, so it follows any change to the
    // program.
    Baker baker({.family = family,
                 .contentFolder = arguments[1],
                 .buildFolder = arguments[2],
                 .code = fingerprintOf(disk::read("/proc/self/exe").value())});
    addJobs(baker);
    const Baker::Report report = baker.run();
    // Every error is printed before the check below throws.
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    require(report.errors.empty(), "Baking {} failed", family);
    if (report.jobsRun > 0) fmt::print("Baked {}: {} jobs\n", family, report.jobsRun);
}

}  // namespace
}  // namespace tolvo::baker

int main(int argc, char** argv) {
    return tolvo::baker::runProgram(argc, argv, tolvo::baker::bakeFamily);
}
