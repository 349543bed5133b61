/*
 * Builds nested dictionaries and arrays from text that has one element on a line. An entry point
 * skips past the first opening tag, then a container loop pulls lines, classifies each by its tags
 * and asks for its value, which runs such a loop again for a nested container. These calls share
 * one position in the text, so an inner loop uses up its own end tag and the outer one goes on
 * after it.
 */
#include <algorithm>
#include <array>

#include "engine/core/console.h"
#include "engine/files/numbers.h"
#include "level_doc/format/property_list.h"

namespace tolvo::level_doc {
namespace {

/// Far more than any document needs, and few enough for the stack.
constexpr int kMaxDepth = 64;

/// A line is the first of these whose tag it holds.
enum class Element { Key, String, Real, Integer, True, False, Dict, DictEnd, NoDict, Array, ArrayEnd, NoArray, Other };

// The order must match Element, because a tag's position is cast to it. A line with none of the 12
// tags lands on Other.
constexpr std::array<std::string_view, 12> kTags{"<key>",  "<string>", "<real>",  "<integer>", "<true/>",  "<false/>",
                                                 "<dict>", "</dict>",  "<dict/>", "<array>",   "</array>", "<array/>"};

Element elementOf(std::string_view line) {
    auto best = kTags.end();
    for (std::size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
        const std::string_view rest = line.substr(at);
        // Searching only up to best keeps the lowest tag found so far, so a key wins over a string
        // even when it stands later in the line.
        best = std::find_if(kTags.begin(), best, [rest](std::string_view tag) { return rest.starts_with(tag); });
    }
    return static_cast<Element>(best - kTags.begin());
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    // Without the tag this uses up the whole text, and the loop that follows returns an empty
    // container.
    Reader& after(std::string_view tag) {
        while (nextLine() && line_.find(tag) == std::string_view::npos) {
        }
        return *this;
    }

    LDDictionary dictionary(int depth) {
        LDDictionary result;
        std::string_view key;
        while (nextLine()) {
            const Element element = elementOf(line_);
            if (element == Element::DictEnd) break;
            if (element == Element::Key) key = valueForField(line_).value_or("");
            if (element == Element::ArrayEnd) printLine("ERROR: End of array cannot be in a dictionary");
            // Integers stay text in a dictionary and are parsed by its number getters; in an array
            // they go through value and become numbers.
            if (element == Element::Integer) {
                result.setObjectForKey({text(), LDObjectType::Int}, key);
            } else if (auto object = value(element, depth)) {
                result.setObjectForKey(std::move(*object), key);
            }
        }
        return result;
    }

    LDArray array(int depth) {
        LDArray result;
        while (nextLine()) {
            const Element element = elementOf(line_);
            if (element == Element::ArrayEnd) break;
            if (element == Element::DictEnd) printLine("ERROR: Can't have end of dict in an array.");
            if (auto object = value(element, depth)) result.addObject(std::move(*object));
        }
        return result;
    }

private:
    bool nextLine() {
        if (rest_.empty()) return false;
        line_ = rest_.substr(0, rest_.find('\n'));
        // The last line may have no newline; min keeps the extra one from passing the end.
        rest_.remove_prefix(std::min(line_.size() + 1, rest_.size()));
        return true;
    }

    LDObject::Value text() const {
        if (const auto field = valueForField(line_)) return std::string(*field);
        return {};
    }

    LDObject::Value number() const {
        if (const auto parsed = parseNumber(valueForField(line_).value_or(""))) return *parsed;
        return {};
    }

    std::optional<LDObject> value(Element element, int depth) {
        // Dropping the rest of the text makes the open loops end at their next line, so a text
        // nested too deep keeps what was read up to here.
        if (depth > kMaxDepth) rest_ = {};
        switch (element) {
            case Element::String: return LDObject(text(), LDObjectType::String);
            case Element::Real: return LDObject(number(), LDObjectType::Float);
            case Element::Integer: return LDObject(number(), LDObjectType::Int);
            case Element::True: return LDObject(true, LDObjectType::Bool);
            case Element::False: return LDObject(false, LDObjectType::Bool);
            case Element::Dict: return LDObject(dictionary(depth + 1), LDObjectType::Dict);
            case Element::NoDict: return LDObject(LDDictionary(), LDObjectType::Dict);
            case Element::Array: return LDObject(array(depth + 1), LDObjectType::Array);
            case Element::NoArray: return LDObject(LDArray(), LDObjectType::Array);
            default: return std::nullopt;
        }
    }

    std::string_view rest_;
    std::string_view line_;
};

}  // namespace

LDDictionary LDDictionary::initWithContentOfFile(std::string_view text) {
    return Reader(text).after("<dict>").dictionary(0);
}

LDArray LDArray::initWithContentOfFile(std::string_view text) {
    return Reader(text).after("<array>").array(0);
}

}  // namespace tolvo::level_doc
