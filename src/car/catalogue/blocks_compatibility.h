#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvo::car {

/// The present name of a piece in a document of grid version "1.0"; nothing for one that has no successor.
std::optional<std::string> getRealName(std::string_view oldName);

}  // namespace tolvo::car
