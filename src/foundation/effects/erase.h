#pragma once

#include <string>

namespace tolvo::effects {

/// Defines the erase stamp, a white disc that fades out over the outer half of its radius, and gives its full name.
/// The registry neither defines nor lists it.
std::string defineErase();

}  // namespace tolvo::effects
