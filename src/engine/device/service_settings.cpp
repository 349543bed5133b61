/*
 * Turns a JSON object into the deployment's settings, checking that each one is a text or absent.
 * The settings among the resources and those elsewhere on the machine both go through `fromFile`,
 * so the same checks and the same completion of the base address and the certificate path hold for
 * both.
 */
#include "engine/device/service_settings.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/json.h"

namespace tolvo {

ServiceSettings ServiceSettings::fromResources() {
    const FilePath path{"service.json"};
    return files().exists(path) ? fromFile(*files().systemPath(path)) : ServiceSettings();
}

ServiceSettings ServiceSettings::fromFile(const std::string& systemPath) {
    const std::filesystem::path path = std::filesystem::absolute(systemPath);
    const std::string name = path.filename();
    // This temporary file service has the settings' own folder as its resources, and ends with the
    // statement.
    const auto root = json::parse(Files({.resources = path.parent_path()}).readRequired({name}));
    require(root && root->is_object(), "\"{}\" is not a JSON object", name);

    const auto setting = [&](std::string_view key) {
        // A null becomes an empty text, while a number or a list is an error.
        const Json& value = json::field(*root, key);
        require(value.is_null() || value.is_string(), "\"{}\": \"{}\" must be a text", name, key);
        return json::text(value).value_or("");
    };
    ServiceSettings settings{.baseURL = setting("baseURL"),
                             .apiKey = setting("apiKey"),
                             .digestPrefix = setting("digestPrefix"),
                             .caFile = setting("caFile"),
                             .securityKey = setting("securityKey"),
                             .storeURL = setting("storeURL")};
    if (!settings.baseURL.empty()) {
        require(settings.baseURL.starts_with("https://"), "\"{}\": \"baseURL\" must be an HTTPS address", name);
        if (!settings.baseURL.ends_with('/')) settings.baseURL += '/';
    }
    // Joining paths leaves an absolute right-hand side as it is, so only a relative one is placed
    // beside the settings file.
    if (!settings.caFile.empty()) settings.caFile = path.parent_path() / settings.caFile;
    return settings;
}

}  // namespace tolvo
