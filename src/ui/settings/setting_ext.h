#pragma once

#include <map>
#include <string>

#include "engine/core/error.h"
#include "engine/files/json.h"

namespace tolvo::ui {

/// Named values, kept in the document "<id>.box" beside their keyed SHA-512 digest. A box whose digest does not
/// fit opens empty, and the next save keeps the old file aside as any damaged document.
class SettingsBox {
public:
    /// Throws for an id that is not a plain file name.
    SettingsBox(const std::string& id, std::string salt);

    /// Null for a key without a value.
    Json get(const std::string& key) const;
    /// In memory only, until `save`.
    void set(const std::string& key, const Json& value);
    Status save() const;

private:
    std::string digestOf(const Json& values) const;
    Json sealed() const;

    std::string file_;
    std::string salt_;
    /// Each as JSON text.
    std::map<std::string, std::string> values_;
};

/// Opens a box, gives it those of the `defaults` that it lacks, and saves it.
SettingsBox createSetting(const Json& defaults, const std::string& boxId, const std::string& salt);

/// The box of the user's counters, "open_app_times" and "enter_home_scene_times". Its salt is the deployment's
/// security key.
SettingsBox user_settings();

}  // namespace tolvo::ui
