#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace tolvo::menus {

struct SelectEntry {
    /// Also the name of its picture in "/scene/entry/".
    std::string name;
    /// It may be empty. Only a developer picks a level.
    std::function<void(const std::string& name, std::optional<int> level)> callback;
};

/// Shows the first six entries on a panel over everything. A choice removes the popup and then calls the entry's
/// callback, unless `owner` has ended.
Group& createEntrySelectPage(Lifetime owner, const std::vector<SelectEntry>& entries);

}  // namespace tolvo::menus
