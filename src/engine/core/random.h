#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace tolvo {

inline constexpr std::string_view kHexDigits = "0123456789abcdef";

/// The game's one source of chance. The same seed gives the same draws on every machine; without a seed it
/// starts from the system's entropy.
class Random : public Service<Random> {
public:
    explicit Random(std::optional<std::uint64_t> seed);
    ~Random();

    /// From 0 up to, not including, 1.
    double unit();
    double between(double low, double high);
    /// A whole number from `low` to `high`, both included.
    int integer(int low, int high);
    /// `length` characters, each drawn from `alphabet`.
    std::string text(std::size_t length, std::string_view alphabet);

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

inline Random& rng() {
    return Random::get();
}

}  // namespace tolvo
