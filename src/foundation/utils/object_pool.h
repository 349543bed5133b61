#pragma once

#include <algorithm>
#include <vector>

namespace tolvo {

/// Distinct values, in the order they were added. Both operations answer whether they changed anything.
template <typename T>
class ObjectPool {
public:
    bool add(const T& object) {
        if (std::ranges::find(objects_, object) != objects_.end()) return false;
        objects_.push_back(object);
        return true;
    }

    bool remove(const T& object) { return std::erase(objects_, object) > 0; }

    const std::vector<T>& objects() const { return objects_; }

private:
    std::vector<T> objects_;
};

}  // namespace tolvo
