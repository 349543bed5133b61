#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/skeleton/skeleton.h"

namespace tolvo::figures {

/// The settings in one slot's name, where keys and values are joined by "_": "name_wheel_hide_4".
struct PartSettings {
    static PartSettings parse(const std::string& slotName);

    std::string slotName;
    std::map<std::string, std::string, std::less<>> values;

    std::optional<std::string> value(std::string_view key) const;
    /// The value of "name", or else the whole slot name.
    std::string uniqueName() const { return value("name").value_or(slotName); }
};

/// The settings of a skeleton's parts, by unique name. Of two slots with one name, the later counts.
class SlotSettings {
public:
    using Parts = std::map<std::string, PartSettings, std::less<>>;
    /// Is given nothing where a part lacks the key. An empty test asks whether the part has the key.
    using Test = std::function<bool(const std::optional<std::string>& value)>;

    explicit SlotSettings(std::span<const Slot> slots);

    /// Of the first slot that shows the attachment; empty when none does.
    static std::string getUniqueName(std::span<const Slot> slots, const SlotAttachment& attachment);
    /// What the part's slot shows now, or null.
    const SlotAttachment* getAttachment(std::span<const Slot> slots, std::string_view uniqueName) const;

    const Parts& setting() const { return setting_; }
    std::optional<std::string> valueByKey(std::string_view uniqueName, std::string_view key) const;
    bool equalTo(std::string_view uniqueName, std::string_view key, std::string_view value) const;
    /// False for an unknown part.
    bool equalWithCondition(std::string_view uniqueName, std::string_view key, const Test& test = {}) const;
    Parts listByKeyValue(std::string_view key, std::string_view value) const;
    Parts listByCondition(std::string_view key, const Test& test = {}) const;

    void setValueIfKeyExsit(const std::string& key, const std::string& value);

private:
    Parts setting_;
};

}  // namespace tolvo::figures
