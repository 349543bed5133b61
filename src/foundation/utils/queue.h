#pragma once

#include <deque>
#include <utility>

#include "engine/core/error.h"

namespace tolvo {

/// A double-ended queue on which reading an end that is not there is an error, and so can be caught.
template <typename T>
class List {
public:
    void pushleft(T value) { items_.push_front(std::move(value)); }
    void pushright(T value) { items_.push_back(std::move(value)); }
    T& getLeft() { return filled().front(); }
    T& getRight() { return filled().back(); }

    T popleft() {
        T value = std::move(getLeft());
        items_.pop_front();
        return value;
    }

    T popright() {
        T value = std::move(getRight());
        items_.pop_back();
        return value;
    }

    /// First in, first out.
    void push(T value) { pushright(std::move(value)); }
    T pop() { return popleft(); }

    int size() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    void clear() { items_.clear(); }

private:
    std::deque<T>& filled() {
        require(!isEmpty(), "list is empty");
        return items_;
    }

    std::deque<T> items_;
};

}  // namespace tolvo
