/*
 * Reads an exported skeleton into a list of parts, joining each slot with its attachment's
 * geometry from the default skin. The constructor does all the loading, and the lookups afterwards
 * only read what it stored. A setting is sought in the part's slot name first and in the
 * skeleton's config text second.
 */
#include "figures/components/psd_json_importer.h"

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/json.h"
#include "engine/files/numbers.h"
#include "foundation/config/assets.h"
#include "foundation/log/logger.h"
#include "foundation/text/string_ext.h"

namespace tolvo::figures {
namespace {

constexpr std::string_view kExport = "export/psd.json";

ComponentPart readPart(const Json& slot, const Json& skin, const std::string& fileName) {
    const std::string slotName = json::text(slot, "name").value_or("");
    const std::string name = json::text(slot, "attachment").value_or("");
    const Json& record = json::field(json::field(skin, slotName), name);
    require(record.is_object(), "{}: the slot \"{}\" has no attachment in the default skin", fileName, slotName);
    const auto number = [&](std::string_view key) { return json::number(record, key).value_or(0); };
    // The export's y points the other way, so 30 there becomes -30 here.
    return {.name = name,
            .slotName = slotName,
            .customData = CustomData::parse(slotName),
            .position = {number("x"), -number("y")},
            .size = {number("width"), number("height")}};
}

}  // namespace

// `imagesDir_` is worked out from `jsonFile_`, which is declared before it and so is already
// filled, while the parameter has been moved from.
PsdJsonImporter::PsdJsonImporter(FilePath jsonFile)
    : jsonFile_(std::move(jsonFile)), imagesDir_(string_ext::replace(jsonFile_.name, kExport, "images/")) {
    const Json root = json::load(jsonFile_);
    Log().dump(jsonFile_.name, root);
    const auto slots = json::list(root, "slots");
    require(slots.has_value(), "{}: the list of slots is missing", jsonFile_.name);
    const Json& skin = json::field(json::field(root, "skins"), "default");
    for (const Json& slot : *slots) attachments_.push_back(readPart(slot, skin, jsonFile_.name));
    // The config text has the form of a slot name, so the same parser serves.
    rootConfig_ = CustomData::parse(json::text(json::field(root, "skeleton"), "config").value_or(""));
}

std::optional<PsdJsonImporter> PsdJsonImporter::shippedComponent(std::string_view name) {
    // Tested before the name becomes part of a path. A refused name and a missing file both give
    // nothing, but a damaged export still throws.
    if (!isPlainName(name)) return std::nullopt;
    const FilePath file = FilePath{image("/components")} / name / kExport;
    if (!files().isFile(file)) return std::nullopt;
    return PsdJsonImporter(file);
}

void PsdJsonImporter::eachAttachment(const std::function<void(const FilePath&, const ComponentPart&)>& visit) const {
    for (const ComponentPart& part : attachments_) visit({imagesDir_ + part.name + ".png", jsonFile_.base}, part);
}

std::optional<CustomValue> PsdJsonImporter::getConfigValue(std::string_view key, const CustomData& part) const {
    // Both spellings are tried on the part before the export is asked, so a part's "m" wins over
    // the export's "material".
    for (const CustomData* settings : {&part, &rootConfig_}) {
        const CustomValue* value = settings->find(key);
        if (!value && key == "material") value = settings->find("m");
        if (value) return *value;
    }
    return std::nullopt;
}

std::optional<double> PsdJsonImporter::getConfigNumber(std::string_view key, const CustomData& part) const {
    const std::optional<CustomValue> value = getConfigValue(key, part);
    // A list, as "attach" has, gives no number.
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? parseNumber(*text) : std::nullopt;
}

}  // namespace tolvo::figures
