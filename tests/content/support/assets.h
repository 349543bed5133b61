#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tolvo {

/// A baked file, by its path under assets/.
std::string pathOf(const std::string& asset);
std::string bytesOf(const std::string& asset);
nlohmann::json jsonOf(const std::string& asset);

}  // namespace tolvo
