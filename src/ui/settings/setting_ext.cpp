#include "ui/settings/setting_ext.h"

#include <nlohmann/json.hpp>

#include "engine/files/digest.h"
#include "foundation/config/app.h"
#include "foundation/storage/data_manager.h"

namespace tolvo::ui {

SettingsBox::SettingsBox(const std::string& id, std::string salt) : file_(id + ".box"), salt_(std::move(salt)) {
    require(isPlainName(id), "\"{}\" cannot name a settings box", id);
    const auto isIntact = [this](const Json& box) {
        const Json& values = json::field(box, "values");
        return values.is_object() && json::text(box, "sha512") == digestOf(values);
    };
    const Json box = Data().load(file_, sealed(), BaseDir::Documents, isIntact);
    for (const auto& [key, value] : box["values"].items()) set(key, value);
}

Json SettingsBox::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? Json() : json::parse(found->second).value_or(Json());
}

void SettingsBox::set(const std::string& key, const Json& value) {
    values_[key] = json::encode(value);
}

Status SettingsBox::save() const {
    return Data().save(file_, sealed());
}

std::string SettingsBox::digestOf(const Json& values) const {
    return keyedSha512(salt_, json::encode(values));
}

Json SettingsBox::sealed() const {
    Json values = Json::object();
    for (const auto& entry : values_) values[entry.first] = get(entry.first);
    return {{"values", values}, {"sha512", digestOf(values)}};
}

SettingsBox createSetting(const Json& defaults, const std::string& boxId, const std::string& salt) {
    SettingsBox box(boxId, salt);
    for (const auto& [key, value] : defaults.items()) {
        if (box.get(key).is_null()) box.set(key, value);
    }
    // When this fails the user has been told, and the box still holds its values for this run.
    std::ignore = box.save();
    return box;
}

SettingsBox user_settings() {
    return createSetting({{"open_app_times", 0}, {"enter_home_scene_times", 0}}, "usr", APP().config.security_key);
}

}  // namespace tolvo::ui
