#pragma once

#include <concepts>
#include <utility>

#include "engine/display/display_object.h"

namespace tolvo::ui {

/// A touch behaviour attached to a display object, which owns it. An object has at most one of each kind.
/// A kind is a subclass with a struct `Params` and a constructor that takes the target and those.
class Component : public Owner {
public:
    DisplayObject& target() const { return target_; }

    /// Starts and stops listening to the target. Either is harmless the second time.
    virtual void enable() = 0;
    virtual void disable() = 0;

protected:
    explicit Component(DisplayObject& target) : target_(target) {}

private:
    void onEnd() final { disable(); }

    DisplayObject& target_;
};

/// The components of an object, by kind: `component::disable<QUORButton>(card)`. An operation on a kind that
/// the object lacks does nothing.
namespace component {

template <std::derived_from<Component> Kind>
Kind* get(const DisplayObject& target) {
    return target.attached<Kind>();
}

/// Attaches and enables a component. When the target has one of the kind, gives that and ignores `params`.
template <std::derived_from<Component> Kind>
Kind& add(DisplayObject& target, typename Kind::Params params = {}) {
    if (Kind* present = get<Kind>(target)) return *present;
    Kind& added = target.attach<Kind>(target, std::move(params));
    added.enable();
    return added;
}

template <std::derived_from<Component> Kind>
void enable(const DisplayObject& target) {
    if (Kind* present = get<Kind>(target)) present->enable();
}

template <std::derived_from<Component> Kind>
void disable(const DisplayObject& target) {
    if (Kind* present = get<Kind>(target)) present->disable();
}

template <std::derived_from<Component> Kind>
void remove(DisplayObject& target) {
    if (Kind* present = get<Kind>(target)) target.detach(*present);
}

inline void removeAll(DisplayObject& target) {
    while (auto* present = get<Component>(target)) target.detach(*present);
}

}  // namespace component
}  // namespace tolvo::ui
