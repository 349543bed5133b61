#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/files/file_path.h"
#include "engine/files/json.h"

namespace tolvo {

/// Logs why a write failed, and tells the user that the storage is full.
void reportStorageFailure(const Status& failure);

/// The store of JSON documents. A document is replaced in one step or not at all, and one that was found
/// damaged is never overwritten: the next save keeps it beside the new one, with "@damaged" after its name.
class DataManager : public Service<DataManager> {
public:
    /// Whether a value is one that the document may hold.
    using Check = std::function<bool(const Json&)>;

    /// The document's value. A missing document is first saved as `initial`. A damaged one reads as `initial`,
    /// and so does one that holds another type of value or fails `check`. An empty list always reads as `[]`.
    Json load(const std::string& name, const Json& initial, BaseDir base = BaseDir::Documents, const Check& check = {});
    /// The document's value, or an empty object when it is missing or damaged.
    Json load(const std::string& name, BaseDir base = BaseDir::Documents);
    int loadInteger(const std::string& name, int initial);

    /// A write that fails also tells the user that the storage is full. Null and false are no documents.
    Status save(const std::string& name, const Json& value, BaseDir base = BaseDir::Documents);
    Status saveInteger(const std::string& name, int value);

    /// The file's value, or nothing when it is missing or not JSON. It changes nothing and logs nothing.
    std::optional<Json> loadJson(const std::string& name, BaseDir base = BaseDir::Documents) const;
    /// As `loadJson`, but a missing file gives what `fallback` does.
    std::optional<Json> loadJsonSafe(const std::string& name, BaseDir base,
                                     const std::function<Json()>& fallback = {}) const;

private:
    std::optional<Json> loadChecked(const FilePath& path, const Check& check);
    Status keepIfDamaged(const FilePath& path);

    std::set<FilePath> damaged_;
};

inline DataManager& Data() {
    return DataManager::get();
}

}  // namespace tolvo
