/*
 * Points the context at one car's folder, adding the closing slash; a missing body size counts as
 * an empty one.
 */
#include "car/physics/car_context.h"

#include "car/document/car_data.h"
#include "car/document/car_folder.h"

namespace tolvo::car {

void CarContext::setCarFolder(const CarFolder& folder, const CarData& carData) {
    savedDir = folder.path.name + "/";
    baseDir = folder.path.base;
    bodyImageWidth = carData.imageWH.body.value_or(Size{}).width;
}

}  // namespace tolvo::car
