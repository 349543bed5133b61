#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/event.h"

namespace tolvo::ui::tracking {

/// Stands for a map, which outlives it, and announces every read and write that goes through it.
template <typename Key, typename Value>
class Tracked : public Owner {
public:
    using OnAccess = std::function<void(Tracked&, const Key&, const std::optional<Value>&)>;
    using OnUpdate = std::function<void(Tracked&, const Key&, const Value&)>;

    /// Either callback may be empty.
    Tracked(std::map<Key, Value>& target, OnAccess onAccess, OnUpdate onUpdate) : target_(target) {
        if (onAccess) accessed.listen(*this, std::move(onAccess));
        if (onUpdate) updated.listen(*this, std::move(onUpdate));
    }

    Event<Tracked&, const Key&, const std::optional<Value>&> accessed;
    Event<Tracked&, const Key&, const Value&> updated;

    std::optional<Value> get(const Key& key) {
        const auto found = target_.find(key);
        const std::optional<Value> value = found == target_.end() ? std::nullopt : std::optional(found->second);
        accessed.emit(*this, key, value);
        return value;
    }

    void set(const Key& key, const Value& value) {
        target_.insert_or_assign(key, value);
        updated.emit(*this, key, value);
    }

private:
    std::map<Key, Value>& target_;
};

/// The proxy of `target`.
template <typename Key, typename Value>
Tracked<Key, Value> track(std::map<Key, Value>& target, typename Tracked<Key, Value>::OnAccess onAccess = {},
                          typename Tracked<Key, Value>::OnUpdate onUpdate = {}) {
    return {target, std::move(onAccess), std::move(onUpdate)};
}

}  // namespace tolvo::ui::tracking
