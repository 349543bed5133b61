#include "foundation/storage/data_manager.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/files/files.h"
#include "foundation/log/logger.h"

namespace tolvo {
namespace {

bool isDocument(const Json& value) {
    return !value.is_null() && value != false;
}

/// An empty list and an empty map may each be stored as the other.
Json inFormOf(const Json& model, const Json& value) {
    return model.is_structured() && value.is_structured() && value.empty() ? Json(model.type()) : value;
}

bool haveSameType(const Json& a, const Json& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

std::string freeNameForDamaged(const FilePath& path) {
    std::string name = path.name + "@damaged";
    for (int number = 2; files().exists({name, path.base}); ++number) {
        name = fmt::format("{}@damaged{}", path.name, number);
    }
    return name;
}

}  // namespace

void reportStorageFailure(const Status& failure) {
    Log().error(failure.reason());
    device().showAlert({.title = "!!", .message = "Not enough storage.", .button = "Ok"});
}

Json DataManager::load(const std::string& name, const Json& initial, BaseDir base, const Check& check) {
    if (!isDocument(initial)) return load(name, base);
    if (!files().exists({name, base})) {
        // When this fails the user has been told, and the game goes on with the initial value all the same.
        if (base != BaseDir::Resources) std::ignore = save(name, initial, base);
        return initial;
    }
    const auto value = loadChecked({name, base}, [&](const Json& stored) {
        const Json formed = inFormOf(initial, stored);
        return haveSameType(formed, initial) && (!check || check(formed));
    });
    return value ? inFormOf(initial, *value) : initial;
}

Json DataManager::load(const std::string& name, BaseDir base) {
    if (files().exists({name, base})) return loadChecked({name, base}, isDocument).value_or(Json::object());
    debugLine(fmt::format("Waring (data_manager): {} has no init data!!!", name));
    return Json::object();
}

int DataManager::loadInteger(const std::string& name, int initial) {
    const auto isWhole = [](const Json& value) { return json::integer(value).has_value(); };
    return json::integer(load(name, initial, BaseDir::Documents, isWhole)).value_or(initial);
}

Status DataManager::save(const std::string& name, const Json& value, BaseDir base) {
    const std::string text = json::encode(value);
    if (!isDocument(json::parse(text).value_or(Json()))) {
        return Status::failure(fmt::format("{}: the value would not read back", name));
    }
    Status status = keepIfDamaged({name, base});
    if (status) status = files().write({name, base}, text);
    if (!status) reportStorageFailure(status);
    return status;
}

Status DataManager::saveInteger(const std::string& name, int value) {
    return save(name, value);
}

std::optional<Json> DataManager::loadJson(const std::string& name, BaseDir base) const {
    const auto text = files().read({name, base});
    return text ? json::parse(*text) : std::nullopt;
}

std::optional<Json> DataManager::loadJsonSafe(const std::string& name, BaseDir base,
                                              const std::function<Json()>& fallback) const {
    if (fallback && !files().exists({name, base})) return std::make_optional(fallback());
    return loadJson(name, base);
}

std::optional<Json> DataManager::loadChecked(const FilePath& path, const Check& check) {
    auto value = loadJson(path.name, path.base);
    if (value && check(*value)) {
        damaged_.erase(path);
        return value;
    }
    debugLine(fmt::format("Waring (data_manager): fail to load {}!!!", path.name));
    damaged_.insert(path);
    return std::nullopt;
}

Status DataManager::keepIfDamaged(const FilePath& path) {
    if (files().exists(path) && (damaged_.contains(path) || !loadJson(path.name, path.base))) {
        if (Status kept = files().rename(path, freeNameForDamaged(path)); !kept) return kept;
    }
    damaged_.erase(path);
    return Status::success();
}

}  // namespace tolvo
