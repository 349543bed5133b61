#pragma once

#include <utility>

#include "engine/core/error.h"

namespace tolvo {

/// Base of an object that the whole game shares. It can be reached from its construction to its
/// destruction and no longer, so whoever makes the services decides their order, and nothing outlives a run.
///
///     class Files : public Service<Files> { ... };
///     inline Files& files() { return Files::get(); }
template <typename T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        if (!current_) throwError("{} is not running", __PRETTY_FUNCTION__);
        return *find();
    }

    /// The service, or null before it is made and after it has ended.
    static T* find() { return static_cast<T*>(current_); }

protected:
    Service() : outer_(std::exchange(current_, this)) {}
    ~Service() { current_ = outer_; }

private:
    static inline Service* current_ = nullptr;
    Service* outer_;
};

}  // namespace tolvo
