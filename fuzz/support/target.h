#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/files/file_path.h"

namespace tolvo::fuzz {

using Seeds = std::vector<std::string>;

/// Each fuzzer defines these two. They run on a headless engine with the services that a screen would have.
Seeds seeds();
/// An exception that leaves it, or that reaches the event loop, is a finding. The stage is cleared afterwards.
void run(std::string_view input);

/// From now on an error whose message holds this text is no finding.
void tolerate(std::string text);

/// The baked files under `folder` whose names end so.
Seeds bakedFiles(const FilePath& folder, std::string_view ending);

/// For a shipped file, which may be refused with a message: false when `work` throws an Error. Any other exception
/// is still a finding.
template <typename Work>
bool isAccepted(Work work) {
    try {
        work();
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace tolvo::fuzz
