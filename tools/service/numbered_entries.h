#pragma once

#include <string>
#include <vector>

namespace tolvo {

/// The entries of the folder that are named by a number, the highest first.
std::vector<int> numbersIn(const std::string& folder);

int nextNumberIn(const std::string& folder);

}  // namespace tolvo
