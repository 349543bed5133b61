/*
 * Passes each line of the shipping lists found for "_pictures.txt" to addPicture.
 */
#include "tools/baker/art/shipped_picture.h"

namespace tolvo::baker {

void addJobs(Baker& baker) {
    for (const std::string& file : baker.list("shipping", "_pictures.txt")) {
        for (const Line& line : baker.lines(file)) addPicture(baker, line);
    }
}

}  // namespace tolvo::baker
