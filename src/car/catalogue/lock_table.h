#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace tolvo::car {

/// From a piece name to whether it is locked. A brick is listed in white, for all its colours.
using LockFlags = std::map<std::string, bool, std::less<>>;

/// The table of a first start, in which nothing is locked.
LockFlags blockLockInfo();

/// The pieces that the child has yet to win: the one owner of "lock.data".
class LockTable : public Service<LockTable> {
public:
    LockTable();

    /// A name that is not in the table is not locked.
    bool isLocked(std::string_view name) const;
    /// Any one locked piece, or nothing.
    std::optional<std::string> findLocked() const;
    /// Stores the table too. When that fails, the piece stays unlocked for this run.
    void unlock(const std::string& name);

    const LockFlags& flags() const { return flags_; }

private:
    LockFlags flags_;
};

inline LockTable& lockData() {
    return LockTable::get();
}

}  // namespace tolvo::car
