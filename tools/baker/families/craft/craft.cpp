/*
 * Leaves the whole of this family's jobs to addCraftJobs.
 */
#include "tools/baker/craft/craft_jobs.h"

namespace tolvo::baker {

void addJobs(Baker& baker) {
    addCraftJobs(baker);
}

}  // namespace tolvo::baker
