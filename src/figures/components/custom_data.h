#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolvo::figures {

/// A list for the keys "attach", "link" and "eye"; text for every other.
using CustomValue = std::variant<std::string, std::vector<std::string>>;

CustomValue customValue(std::string_view key, const std::string& text);

/// The settings in a component's slot name: "wheel1;wheel_scale=1.2;attach=a,b".
struct CustomData {
    static CustomData parse(const std::string& slotName);

    std::string slotName;
    /// The text before the first ";".
    std::string name;
    std::map<std::string, CustomValue, std::less<>> values;

    /// Null without that setting.
    const CustomValue* find(std::string_view key) const;
};

}  // namespace tolvo::figures
