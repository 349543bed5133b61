/*
 * Keeps the lock flags in memory, filled once from the stored file with the first-start table as
 * the fallback, and writes the whole table back after an unlock.
 */
#include "car/catalogue/lock_table.h"

#include <nlohmann/json.hpp>

#include "foundation/storage/data_manager.h"

namespace tolvo::car {
namespace {

constexpr const char* kLockFile = "lock.data";

}  // namespace

LockTable::LockTable() {
    const Json stored = Data().load(kLockFile, blockLockInfo());
    // Only a JSON true locks a piece. A number such as 1 or the text "true" counts as unlocked.
    for (const auto& [name, flag] : stored.items()) flags_[name] = flag == true;
}

bool LockTable::isLocked(std::string_view name) const {
    const auto entry = flags_.find(name);
    return entry != flags_.end() && entry->second;
}

std::optional<std::string> LockTable::findLocked() const {
    for (const auto& [name, locked] : flags_) {
        if (locked) return name;
    }
    return std::nullopt;
}

void LockTable::unlock(const std::string& name) {
    // A name that is not in the table yet gets an entry here.
    flags_[name] = false;
    std::ignore = Data().save(kLockFile, flags_);
}

}  // namespace tolvo::car
