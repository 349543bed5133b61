/*
 * Gives tests a saved car to work on, copied from a course, and counts the folders of saved cars.
 */
#include "tests/car/support/car_folders.h"

#include "engine/files/files.h"

namespace tolvo::car {

CarFolder copyCourseCar(std::string_view courseKey, std::string_view name) {
    const CarFolder course = CarFolder::ofCourse(courseKey);
    CarFolder copy = CarFolder::saved(name);
    // The folder comes first because the copies go into it; the chain ends at the first failure.
    require(files().makeFolders(copy.path) && files().copy(course.document(), copy.document()) &&
                files().copy(course.thumb(), copy.thumb()) && files().copy(course.body(), copy.body()),
            "the car of \"{}\" cannot be copied", courseKey);
    return copy;
}

std::size_t folderCount() {
    // A listing that fails counts as no folders.
    const auto entries = files().list({"data", BaseDir::Documents});
    return entries ? entries->size() : 0;
}

}  // namespace tolvo::car
