#pragma once

#include "tools/baker/cars/car.h"

namespace tolvo::baker {

/// Ships a car as the workshop would save it on a desktop: "data.json", "thumb.png" and "body.png".
void writeCarFolder(Job& job, const std::string& folder, const Car& car);

}  // namespace tolvo::baker
