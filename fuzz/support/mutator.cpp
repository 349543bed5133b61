// Nearly every change of a random byte makes a text that its parser refuses. So most changes here swap one whole
// value, which keeps the document readable and takes it to the code behind the parser.

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace tolvo::fuzz {
namespace {

// Chosen at the borders of number types: 1e39 is too large for a float but not for a double,
// 1e-320 is a subnormal double, and 4294967296 is one more than 32 bits can hold.
constexpr std::array<std::string_view, 24> kEdgeNumbers{
    "0",     "1",      "-1",    "2",          "3",           "0.5",        "0.01",  "1e-9",
    "1e-40", "1e-320", "10",    "100",        "2000",        "10000",      "20000", "-20000",
    "65536", "1e9",    "-1e18", "2147483647", "-2147483648", "4294967296", "1e39",  "1e308"};
constexpr std::array<std::string_view, 6> kOtherTypes{"null", "true", "false", "[]", "{}", "\"\""};

// Works on views into the caller's bytes, so it must not outlive them, and they must stay
// unchanged until the new text is made. The same text and seed give the same change.
class Mutator {
public:
    Mutator(std::string_view text, unsigned seed) : text_(text), random_(seed) {}

    /// Empty when the bytes are to be changed instead.
    std::string mutate() {
        // Seven of the ten cases swap a value. The other three, and a swap that finds nothing to
        // replace, give the empty text.
        switch (random_() % 10) {
            case 0:
            case 1:
            case 2: return replace(pick(numbers()), pick(kEdgeNumbers));
            case 3: return swapAmong(numbers());
            case 4: return swapAmong(between('"', '"'));
            case 5: return swapAmong(between('>', '<'));
            case 6: return replace(pick(random_() % 2 ? numbers() : between('[', ']')), pick(kOtherTypes));
            default: return {};
        }
    }

private:
    /// Views into the text.
    using Spans = std::vector<std::string_view>;

    Spans numbers() const {
        Spans found;
        // The second set also has the point and the e, so "-1.5e-3" is one span. A number at the
        // very end runs to the end of the text.
        for (std::size_t at = 0; (at = text_.find_first_of("-0123456789", at)) != text_.npos;) {
            found.push_back(text_.substr(at, text_.find_first_not_of("-0123456789.e", at) - at));
            at += found.back().size();
        }
        return found;
    }

    /// With the marks themselves.
    Spans between(char open, char close) const {
        Spans found;
        for (std::size_t at = 0; (at = text_.find(open, at)) != text_.npos;) {
            const std::size_t end = text_.find(close, at + 1);
            if (end == text_.npos) break;
            // Passes over a mark with a line break right after it, such as the gap between two
            // tags on separate lines.
            if (text_[at + 1] != '\n') found.push_back(text_.substr(at, end + 1 - at));
            // Goes on behind the closing mark, so that "a":"b" gives the two strings and not the
            // colon between them.
            at = end + 1;
        }
        return found;
    }

    template <typename Texts>
    std::string_view pick(const Texts& texts) {
        return texts.empty() ? std::string_view() : texts[random_() % texts.size()];
    }

    // Copies one span over another and leaves the source in place. Both picks may fall on the same
    // span, and then the text stays as it was.
    std::string swapAmong(const Spans& spans) { return replace(pick(spans), pick(spans)); }

    std::string replace(std::string_view span, std::string_view with) const {
        // The offset is a difference of pointers, so the span must be a view into text_; the
        // replacement may come from anywhere.
        return span.empty() ? std::string() : std::string(text_).replace(span.data() - text_.data(), span.size(), with);
    }

    std::string_view text_;
    std::mt19937 random_;
};

}  // namespace
}  // namespace tolvo::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    const std::string text = tolvo::fuzz::Mutator({data, size}, seed).mutate();
    // The buffer holds maxSize bytes, so a longer text is dropped and libFuzzer changes the
    // untouched input instead.
    if (text.empty() || text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}
