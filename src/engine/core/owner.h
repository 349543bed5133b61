#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace tolvo {

class Owner;

/// Tells whether an Owner is still alive, and may outlast it. Whatever takes a callback also takes the
/// Lifetime that the callback belongs to: pass the object that it captures.
class Lifetime {
public:
    /// One that is already over.
    Lifetime() = default;
    Lifetime(const Owner& owner);

    bool isAlive() const {
        if (!state_) return false;
        for (const State* state = state_.get(); state; state = state->within.get()) {
            if (state->hasEnded) return false;
        }
        return true;
    }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;

    struct State {
        bool hasEnded = false;
        std::shared_ptr<const State> within;
    };

    std::shared_ptr<State> state_;
};

/// Ends an Owner at once and frees it at the end of the frame, so it may be let go inside its own callback.
struct Retire {
    void operator()(Owner* owner) const;
};

/// The one owning pointer to an Owner.
template <typename T>
using Owned = std::unique_ptr<T, Retire>;

template <std::derived_from<Owner> T, typename... Args>
Owned<T> makeOwned(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

/// Something that listeners, timers, tweens and requests belong to, and end with.
///
/// Derive from it, or keep one as a member. It ends when it is removed, let go or destroyed; from then on
/// its handles read as empty and none of its callbacks runs. The destructor of an Owned object comes later,
/// at the end of the frame: what must happen at once belongs in `onEnd`.
class Owner {
public:
    Owner();
    /// An owner that also ends when `within` does: for a member of another owner.
    explicit Owner(const Lifetime& within);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool isAlive() const { return lifetime_.isAlive(); }
    const Lifetime& lifetime() const { return lifetime_; }

    /// Makes a T that lives as long as this owner: a behaviour, a body, a controller.
    template <std::derived_from<Owner> T, typename... Args>
    T& attach(Args&&... args) {
        return static_cast<T&>(keep(makeOwned<T>(std::forward<Args>(args)...)));
    }

    /// The first attached T, or null.
    template <std::derived_from<Owner> T>
    T* attached() const {
        for (const Owned<Owner>& attachment : attachments_) {
            if (auto* match = dynamic_cast<T*>(attachment.get())) return match;
        }
        return nullptr;
    }

    /// The first attached T, made if there is none.
    template <std::derived_from<Owner> T>
    T& attachOnce() {
        T* present = attached<T>();
        return present ? *present : attach<T>();
    }

    /// Ends an attachment before its owner.
    void detach(Owner& attachment);

protected:
    /// Ends the attachments and then this owner. Only the first call does anything.
    void end();
    /// Runs as the owner is removed or let go, while it and its attachments are still alive.
    virtual void onEnd() {}

private:
    friend struct Retire;

    Owner& keep(Owned<Owner> attachment);

    Lifetime lifetime_;
    std::vector<Owned<Owner>> attachments_;
    bool isEnding_ = false;
};

inline Lifetime::Lifetime(const Owner& owner) : Lifetime(owner.lifetime()) {}

/// A weak reference to an Owner. It reads as empty once the object has ended; using it then throws.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), lifetime_(object) {}
    Handle(T* object) : object_(object), lifetime_(object ? Lifetime(*object) : Lifetime()) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return lifetime_.isAlive() ? object_ : nullptr; }
    explicit operator bool() const { return lifetime_.isAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!lifetime_.isAlive()) throwError("use of an object that is gone: {}", __PRETTY_FUNCTION__);
        return *object_;
    }

    void reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* object) const { return get() == object; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace tolvo
