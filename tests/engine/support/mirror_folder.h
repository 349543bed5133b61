#pragma once

#include <string>

namespace tolvo {

/// Links every entry of a folder into another, but for the folders on the way down `path`, which are made afresh.
/// A test can so add files of its own to the shipped ones in `path`.
void mirrorFolder(const std::string& from, const std::string& to, const std::string& path);

}  // namespace tolvo
