/*
 * Keeps a group's ordered, owning list of children in step with each child's link back to its
 * parent. A move between groups is a `release` from the old list followed by an `adopt` into the
 * new one. The box of a group is not stored: each call gathers it from the children, down through
 * nested groups.
 */
#include "engine/display/group.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace tolvo {

// Children are left only in a group that was never removed, such as one whose constructor threw.
Group::~Group() {
    for (const auto& child : children_) child->parent_ = nullptr;
    // The list is emptied before the first removal runs, and by then no child links back to this
    // dying group.
    for (const auto& child : std::exchange(children_, {})) child->removeSelf();
}

void Group::insert(int index, DisplayObject& child) {
    // The checks all come before the release, so a refused insert leaves the child where it was.
    require(isAlive() && !child.isRemoved(), "cannot insert \"{}\": it or its new parent was removed", child.name);
    require(child.parent_ != nullptr, "cannot insert \"{}\": it is a root, or still being made", child.name);
    require(!child.asGroup() || !child.asGroup()->contains(*this), "cannot insert \"{}\" into itself", child.name);
    // Taking the child out moves the later ones down by one. In A B C, putting A before C means
    // index 2, which becomes 1 once A is out and gives B A C.
    if (child.parent_ == this && indexOf(child) < index) --index;
    adopt(child.parent_->release(child), index);
}

DisplayObject& Group::child(int index) const {
    require(index >= 0 && index < numChildren(), "no child {} in a group of {}", index, numChildren());
    return *children_[index];
}

std::optional<int> Group::indexOf(const DisplayObject& child) const {
    // From the top, where most changes happen.
    for (int index = numChildren() - 1; index >= 0; --index) {
        if (children_[index].get() == &child) return index;
    }
    return std::nullopt;
}

std::vector<DisplayObject*> Group::children() const {
    std::vector<DisplayObject*> all(children_.size());
    std::ranges::transform(children_, all.begin(), &Owned<DisplayObject>::get);
    return all;
}

bool Group::contains(const DisplayObject& object) const {
    for (const DisplayObject* node = &object; node; node = node->parent()) {
        if (node == this) return true;
    }
    return false;
}

void Group::setSize(Size) {
    throwError("the size of the group \"{}\" follows from its children", name);
}

Bounds Group::localBounds() const {
    const Bounds bounds = boundsIn({});
    return bounds.isNone() ? Bounds{} : bounds;
}

Bounds Group::boundsIn(const Matrix& toSpace) const {
    Bounds bounds = Bounds::none();
    // Each child is measured directly in the target space, since turning a finished box would give
    // a looser one.
    for (const auto& child : children_) bounds.include(child->boundsIn(toSpace * child->transform()));
    return bounds;
}

void Group::draw(Painter& painter) const {
    painter.drawChildren(*this);
}

DisplayObject& Group::adopt(Owned<DisplayObject> child, int index) {
    require(isAlive(), "cannot add to the removed group \"{}\"", name);
    child->parent_ = this;
    // A negative index goes to the back, and one past the end goes on top.
    return **children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

Owned<DisplayObject> Group::release(DisplayObject& child) {
    const auto place = children_.begin() + indexOf(child).value();
    // Moved out first, because erasing the entry would otherwise destroy the object with it.
    Owned<DisplayObject> released = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    return released;
}

void Container::draw(Painter& painter) const {
    painter.clipTo(localBounds());
    Group::draw(painter);
}

}  // namespace tolvo
