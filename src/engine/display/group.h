#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/service.h"
#include "engine/display/display_object.h"

namespace tolvo {

/// An object that holds others, drawn from the first to the last. The game's own compound objects derive
/// from it and make their parts in their constructor, during which they have no parent yet.
class Group : public DisplayObject {
public:
    Group() = default;
    ~Group() override;

    /// Makes a T on top of the other children.
    template <std::derived_from<DisplayObject> T, typename... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(makeOwned<T>(std::forward<Args>(args)...), numChildren()));
    }

    /// Moves `child` here from wherever it is, on top. It keeps its local position, scale and rotation.
    void insert(DisplayObject& child) { insert(numChildren(), child); }
    /// The same, before the child now at `index`; past the end means on top.
    void insert(int index, DisplayObject& child);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject& child(int index) const;
    std::optional<int> indexOf(const DisplayObject& child) const;
    /// A copy of the list, back to front, safe to walk while children come and go. Not to be kept.
    std::vector<DisplayObject*> children() const;
    /// The list itself, for a walk that changes nothing.
    std::span<const Owned<DisplayObject>> childList() const { return children_; }
    /// Whether `object` is this group or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

    /// The box around the children. It follows from them and cannot be set.
    Size size() const override { return localBounds().size(); }
    void setSize(Size size) override;
    Bounds localBounds() const override;
    Bounds boundsIn(const Matrix& toSpace) const override;
    bool covers(Vec2) const override { return true; }
    void draw(Painter& painter) const override;

    using DisplayObject::asGroup;
    Group* asGroup() final { return this; }

private:
    friend class DisplayObject;

    DisplayObject& adopt(Owned<DisplayObject> child, int index);
    Owned<DisplayObject> release(DisplayObject& child);

    std::vector<Owned<DisplayObject>> children_;
};

/// A group that shows, and lets fingers reach, only what lies inside its box, which is centred on its origin.
class Container : public Group {
public:
    explicit Container(Size size) : size_(size) {}
    // NOLINTBEGIN(bugprone-parent-virtual-call): its extent is its own box, not that of its children.
    Size size() const override { return size_; }
    void setSize(Size size) override { size_ = size; }
    Bounds localBounds() const override { return DisplayObject::localBounds(); }
    Bounds boundsIn(const Matrix& toSpace) const override { return DisplayObject::boundsIn(toSpace); }
    bool covers(Vec2 local) const override { return DisplayObject::covers(local); }
    void draw(Painter& painter) const override;  // NOLINTEND(bugprone-parent-virtual-call)

private:
    Size size_;
};

/// The root of the display tree. Its space is the screen's, in canvas units.
class Stage : public Group, public Service<Stage> {
public:
    ~Stage() override { removeSelf(); }

    /// What shows where nothing is drawn.
    Color background = kBlack;
};

inline Stage& stage() {
    return Stage::get();
}

/// Calls `visit` with `root` and each of its descendants, parents first. It must not change the tree.
template <typename Visit>
void forEachInTree(DisplayObject& root, const Visit& visit) {
    visit(root);
    if (const Group* group = root.asGroup()) {
        for (const auto& child : group->childList()) forEachInTree(*child, visit);
    }
}

}  // namespace tolvo
