#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/owner.h"

namespace tolvo {

using Callback = std::function<void()>;

/// One listener's place in an Event. Dropping the Connection leaves the listener where it is.
class Connection {
public:
    Connection() = default;

    bool isConnected() const;
    /// Harmless when the listener is already gone, and from inside the listener.
    void disconnect();

private:
    friend class Listeners;

    struct Slot {
        Lifetime owner;
    };

    explicit Connection(const std::shared_ptr<Slot>& slot) : slot_(slot) {}

    std::weak_ptr<Slot> slot_;
};

/// The part of an Event that does not depend on its signature.
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners() { clear(); }

    bool empty() const;
    int count() const;
    /// The listeners, oldest first.
    std::vector<Connection> connections() const;
    void clear();

protected:
    using Slot = Connection::Slot;
    using List = std::vector<std::shared_ptr<Slot>>;

    Connection add(std::shared_ptr<Slot> slot);
    /// The present list. It never changes, so it is safe to walk while listeners come and go.
    std::shared_ptr<const List> snapshot();

private:
    List living() const;

    std::shared_ptr<const List> list_;
};

/// A list of listeners, called in the order they were added. A listener ends with its owner. One added
/// during a dispatch waits for the next, one removed is not called, and one that throws stops no other.
template <typename Result, typename... Args>
class BasicEvent : public Listeners {
public:
    using Listener = std::function<Result(Args...)>;

    Connection listen(Lifetime owner, Listener listener) {
        return add(std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(listener)}));
    }

    Result emit(Args... args) {
        bool handled = false;
        if (const auto list = snapshot()) {
            for (const auto& slot : *list) {
                if (!slot->owner.isAlive()) continue;
                const Listener& listener = static_cast<const Entry&>(*slot).listener;
                if constexpr (std::is_void_v<Result>) {
                    guarded([&] { listener(args...); });
                } else {
                    guarded([&] { handled = listener(args...) || handled; });
                }
            }
        }
        return static_cast<Result>(handled);
    }

private:
    struct Entry : Slot {
        Listener listener;
    };
};

template <typename... Args>
using Event = BasicEvent<void, Args...>;

/// An event whose listeners answer whether they handled it. All hear it; `emit` is true when any did.
template <typename... Args>
using InputEvent = BasicEvent<bool, Args...>;

}  // namespace tolvo
