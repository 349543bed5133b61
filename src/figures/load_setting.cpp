/*
 * Reads settings out of slot names and answers questions about them. `parse` turns one name into
 * keys and values, the constructor files the result under the part's unique name, and the queries
 * go through that map. The map keeps no pointers to slots, so a lookup that needs an attachment is
 * given the slots again.
 */
#include "figures/load_setting.h"

#include <algorithm>

namespace tolvo::figures {
namespace {

/// The run of letters, digits and "-" that `text` begins with.
std::string_view leadingWord(std::string_view text) {
    const auto isInWord = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    };
    return {text.begin(), std::ranges::find_if_not(text, isInWord)};
}

}  // namespace

PartSettings PartSettings::parse(const std::string& slotName) {
    PartSettings settings{.slotName = slotName};
    // For "name_wheel_hide_4" the first pass takes "name" with "wheel" and leaves "_hide_4". The
    // second finds no word in front and drops the "_", and the third takes "hide" with "4". A key
    // that comes twice keeps its later value.
    for (std::string_view rest = slotName; !rest.empty();) {
        const std::string_view key = leadingWord(rest);
        // Drops at least one character, as an empty word would otherwise leave `rest` unchanged
        // and the loop endless.
        rest.remove_prefix(std::max<std::size_t>(key.size(), 1));
        const std::string_view value = !key.empty() && rest.starts_with('_') ? leadingWord(rest.substr(1)) : "";
        if (value.empty()) continue;
        settings.values[std::string(key)] = value;
        rest.remove_prefix(1 + value.size());
    }
    return settings;
}

std::optional<std::string> PartSettings::value(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

SlotSettings::SlotSettings(std::span<const Slot> slots) {
    for (const Slot& slot : slots) {
        const PartSettings part = PartSettings::parse(slot.data.name);
        setting_[part.uniqueName()] = part;
    }
}

std::string SlotSettings::getUniqueName(std::span<const Slot> slots, const SlotAttachment& attachment) {
    const auto slot = std::ranges::find(slots, &attachment, &Slot::attachment);
    return slot == slots.end() ? "" : PartSettings::parse(slot->data.name).uniqueName();
}

const SlotAttachment* SlotSettings::getAttachment(std::span<const Slot> slots, std::string_view uniqueName) const {
    const auto part = setting_.find(uniqueName);
    if (part == setting_.end()) return nullptr;
    const auto slot = std::ranges::find(slots, part->second.slotName, [](const Slot& each) { return each.data.name; });
    return slot == slots.end() ? nullptr : slot->attachment;
}

std::optional<std::string> SlotSettings::valueByKey(std::string_view uniqueName, std::string_view key) const {
    const auto part = setting_.find(uniqueName);
    return part == setting_.end() ? std::nullopt : part->second.value(key);
}

bool SlotSettings::equalTo(std::string_view uniqueName, std::string_view key, std::string_view value) const {
    // An unknown part or a missing key gives an empty optional, which equals no text, not even an
    // empty one.
    return valueByKey(uniqueName, key) == value;
}

bool SlotSettings::equalWithCondition(std::string_view uniqueName, std::string_view key, const Test& test) const {
    const std::optional<std::string> value = valueByKey(uniqueName, key);
    // `valueByKey` gives nothing both for an unknown part and for a missing key. The lookup tells
    // them apart, or a test that accepts nothing would pass for a part that does not exist.
    return setting_.contains(uniqueName) && (test ? test(value) : value.has_value());
}

SlotSettings::Parts SlotSettings::listByKeyValue(std::string_view key, std::string_view value) const {
    return listByCondition(key, [value](const std::optional<std::string>& own) { return own == value; });
}

SlotSettings::Parts SlotSettings::listByCondition(std::string_view key, const Test& test) const {
    Parts parts = setting_;
    std::erase_if(parts, [&](const auto& part) { return !equalWithCondition(part.first, key, test); });
    return parts;
}

void SlotSettings::setValueIfKeyExsit(const std::string& key, const std::string& value) {
    for (auto& [name, part] : setting_) {
        if (part.values.contains(key)) part.values[key] = value;
    }
}

}  // namespace tolvo::figures
