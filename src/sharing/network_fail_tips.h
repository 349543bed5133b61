#pragma once

#include <string>
#include <string_view>

#include "foundation/config/assets.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::sharing::network_fail_tips {

struct Images {
    std::string frame = image("/scene/webview/ui7-kuang-1-1.png");
    std::string icon = image("/scene/webview/ui7-icon-1-1.png");
    std::string close = image("/scene/common/ui7-icon-x.png");
};

/// Shows the failure tip, which takes every touch until it is closed or its screen is gone. While one is up,
/// gives that one instead.
Group& create(ui::MyScene& ctx, Group& parent, const Images& images, std::string_view text, Callback onClose = {});

/// As much of the text as the tip has room for, in whole characters and on one line.
std::string fitText(std::string_view text);

}  // namespace tolvo::sharing::network_fail_tips
