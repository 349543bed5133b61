/*
 * Draws numbers and texts from one 64-bit Mersenne Twister that is seeded at construction. Each
 * number drawn advances it, so the order of calls decides what each caller gets.
 */
#include "engine/core/random.h"

#include <random>

namespace tolvo {

struct Random::Generator {
    std::mt19937_64 next;
};

Random::Random(std::optional<std::uint64_t> seed) : generator_(std::make_unique<Generator>()) {
    if (seed) {
        generator_->next.seed(*seed);
        return;
    }
    std::random_device entropy;
    std::seed_seq words{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    generator_->next.seed(words);
}

Random::~Random() = default;

// The standard's distributions differ between libraries, so the bits are shaped here.
double Random::unit() {
    constexpr int kMantissaBits = 53;
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and nothing rounds
    // up to 1.
    return static_cast<double>(generator_->next() >> (64 - kMantissaBits)) / (1ULL << kMantissaBits);
}

double Random::between(double low, double high) {
    return low + (high - low) * unit();
}

int Random::integer(int low, int high) {
    require(low <= high, "there is no number from {} to {}", low, high);
    // Widened before subtracting, so that even the full range of int cannot overflow. From 3 to 5
    // there are 3 choices, and a draw of 7 gives 3 + 7 % 3 = 4.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(generator_->next() % choices));
}

std::string Random::text(std::size_t length, std::string_view alphabet) {
    std::string drawn(length, ' ');
    for (char& character : drawn) character = alphabet[integer(0, static_cast<int>(alphabet.size()) - 1)];
    return drawn;
}

}  // namespace tolvo
