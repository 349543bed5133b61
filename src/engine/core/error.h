#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include <execinfo.h>
#include <fmt/core.h>

namespace tolvo {

/// An authoring or programming error, or a file that cannot be used. The loop catches it at the end of
/// the event it arose in, reports it and goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message)
        : std::runtime_error(message), depth_(backtrace(frames_.data(), kMaxFrames)) {}

    /// The return addresses at the place of the throw, innermost first.
    std::span<void* const> frames() const { return {frames_.data(), static_cast<std::size_t>(depth_)}; }

private:
    static constexpr int kMaxFrames = 24;

    std::array<void*, kMaxFrames> frames_{};
    int depth_;
};

template <typename... Args>
[[noreturn]] void throwError(fmt::format_string<Args...> message, Args&&... args) {
    throw Error(fmt::format(message, std::forward<Args>(args)...));
}

/// Throws an Error with the message unless `condition` holds.
template <typename... Args>
void require(bool condition, fmt::format_string<Args...> message, Args&&... args) {
    if (!condition) throwError(message, std::forward<Args>(args)...);
}

/// The outcome of an operation that can fail through nobody's mistake, such as writing a file.
class [[nodiscard]] Status {
public:
    static Status success() { return {true, {}}; }
    static Status failure(std::string reason) { return {false, std::move(reason)}; }

    explicit operator bool() const { return ok_; }
    const std::string& reason() const { return reason_; }

private:
    Status(bool ok, std::string reason) : ok_(ok), reason_(std::move(reason)) {}

    bool ok_;
    std::string reason_;
};

}  // namespace tolvo
