#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/service.h"

namespace tolvo {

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

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

inline Random& rng() {
    return Random::get();
}

}  // namespace tolvo
