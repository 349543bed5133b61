#pragma once

#include <string_view>

#include "foundation/config/config.h"

namespace tolvo::sharing {

/// Posts an error report, less the user's folders and the deployment's secrets. Nobody hears whether it arrives.
RequestId report(const NetworkSettings& config, std::string_view type, std::string_view content);

/// Reports every unhandled error from now on, for as long as the app runs.
void registerCrashReporter(const NetworkSettings& config);

}  // namespace tolvo::sharing
