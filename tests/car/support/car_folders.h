#pragma once

#include <string_view>

#include "car/document/car_folder.h"

namespace tolvo::car {

/// Copies a course's car among the saved ones, unlisted.
CarFolder copyCourseCar(std::string_view courseKey, std::string_view name);

/// The cars' folders among the documents, listed or not.
std::size_t folderCount();

}  // namespace tolvo::car
