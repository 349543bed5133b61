/*
 * Splits a slot name at its semicolons into settings and gives each value a type according to its
 * key.
 */
#include "figures/components/custom_data.h"

#include "foundation/text/string_ext.h"

namespace tolvo::figures {

CustomValue customValue(std::string_view key, const std::string& text) {
    if (key != "attach" && key != "link" && key != "eye") return text;
    // A comma, if there is one, decides the separator: "a_b,c" gives "a_b" and "c", while "a_b"
    // gives "a" and "b".
    return string_ext::fastSplit(text, text.find(',') == std::string::npos ? "_" : ",");
}

CustomData CustomData::parse(const std::string& slotName) {
    CustomData data{.slotName = slotName, .name = slotName.substr(0, slotName.find(';'))};
    for (const std::string& segment : string_ext::fastSplit(slotName, ";")) {
        const std::size_t mark = segment.find('=');
        // Skips segments without a key, such as the leading "wheel1".
        if (mark == 0 || mark == std::string::npos) continue;
        const std::string key = segment.substr(0, mark);
        const std::string rest = segment.substr(mark + 1);
        // The value ends at a second "="; a repeated key keeps its last value.
        const std::string value = rest.substr(0, rest.find('='));
        if (!value.empty()) data.values[key] = customValue(key, value);
    }
    return data;
}

const CustomValue* CustomData::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace tolvo::figures
