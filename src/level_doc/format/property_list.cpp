/*
 * Keeps property-list values in shared containers and converts them as they are read. A typed
 * getter finds the object by key, reads it as a number, flag or text, parses that text where a
 * point, size or rectangle is wanted, and leaves the report and the default to one helper. The
 * array accessors that take an index rest on a single range check. Writing back to text walks down
 * through nested dictionaries and arrays.
 */
#include "level_doc/format/property_list.h"

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/files/numbers.h"

namespace tolvo::level_doc {
namespace {

// A missing key and an unreadable value both arrive here as an empty optional, so both give the
// same message. T{} then yields zero, false or empty text.
template <typename T>
T valueOrDefault(const std::optional<T>& value, std::string_view typeName, std::string_view key) {
    if (!value) printLine(fmt::format("{} for key {} is not available", typeName, key));
    return value.value_or(T{});
}

std::optional<double> numberOf(const LDObject* object) {
    return object ? object->floatValue() : std::nullopt;
}

// The view points into the object's own string, so it must not outlive a change to that entry. An
// object without text gives an empty view, which the brace parsers refuse.
std::string_view textOf(const LDObject* object) {
    return object && object->stringValue() ? *object->stringValue() : std::string_view();
}

/// The two sides of `separator` in a text in braces.
std::optional<std::pair<std::string_view, std::string_view>> bracedPair(std::string_view text, std::string_view open,
                                                                        std::string_view separator,
                                                                        std::string_view close) {
    if (!text.starts_with(open) || !text.ends_with(close)) return std::nullopt;
    // The callers pass an opening and a closing brace, which differ, so a text that passes both
    // tests has at least two characters and the subtraction cannot wrap.
    text = text.substr(open.size(), text.size() - open.size() - close.size());
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair(text.substr(0, at), text.substr(at + separator.size()));
}

std::string describe(Size size) {
    return fmt::format("size = {{ width: {} height: {} }}", formatNumber(size.width), formatNumber(size.height));
}

}  // namespace

LDDictionary::LDDictionary() : objects_(std::make_shared<Entries>()) {}

const LDObject* LDDictionary::objectForKey(std::string_view key) const {
    const auto found = objects_->find(key);
    // Map nodes do not move, so the pointer stays valid until its entry is removed.
    return found == objects_->end() ? nullptr : &found->second;
}

const LDDictionary* LDDictionary::dictForKey(std::string_view key) const {
    const LDObject* object = objectForKey(key);
    return object ? object->dictValue() : nullptr;
}

const LDArray* LDDictionary::arrayForKey(std::string_view key) const {
    const LDObject* object = objectForKey(key);
    if (!object) {
        printLine(fmt::format("Array for key {} is not available", key));
        return nullptr;
    }
    if (!object->arrayValue()) printLine(fmt::format("Object for key {} is not an array", key));
    return object->arrayValue();
}

double LDDictionary::floatForKey(std::string_view key) const {
    return valueOrDefault(numberOf(objectForKey(key)), "Float", key);
}

// The reader stores a dictionary's integers as text, so "12" is parsed at this point rather than
// on loading.
double LDDictionary::intForKey(std::string_view key) const {
    return valueOrDefault(numberOf(objectForKey(key)), "Int", key);
}

bool LDDictionary::boolForKey(std::string_view key) const {
    const LDObject* object = objectForKey(key);
    // A text such as "true" is not converted; it takes the same path as a missing key.
    return object && object->boolValue() ? *object->boolValue() : valueOrDefault<bool>({}, "Bool", key);
}

Vec2 LDDictionary::pointForKey(std::string_view key) const {
    return valueOrDefault(pointFromString(textOf(objectForKey(key))), "Point", key);
}

Size LDDictionary::sizeForKey(std::string_view key) const {
    return valueOrDefault(sizeFromString(textOf(objectForKey(key))), "Size", key);
}

Bounds LDDictionary::rectForKey(std::string_view key) const {
    return valueOrDefault(rectFromString(textOf(objectForKey(key))), "Rect", key);
}

std::string LDDictionary::stringForKey(std::string_view key) const {
    const LDObject* object = objectForKey(key);
    // The stored value decides, not the type tag: an integer kept as text comes back as its
    // digits.
    return object && object->stringValue() ? *object->stringValue() : valueOrDefault<std::string>({}, "String", key);
}

void LDDictionary::setObjectForKey(LDObject value, std::string_view key) {
    objects_->insert_or_assign(std::string(key), std::move(value));
}

void LDDictionary::removeObjectForKey(std::string_view key) {
    objects_->erase(std::string(key));
}

void LDDictionary::removeAllObjects() {
    objects_->clear();
}

// Names come in the map's sorted order, not the order of insertion. They are copies, so a caller
// may remove entries while walking them.
std::vector<std::string> LDDictionary::allKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : *objects_) keys.push_back(entry.first);
    return keys;
}

bool LDDictionary::isEmpty() const {
    return objects_->empty();
}

std::map<std::string, LDScalar> LDDictionary::tableWithKeysAndObjects() const {
    std::map<std::string, LDScalar> table;
    for (const auto& [key, object] : *objects_) {
        if (auto scalar = object.scalarValue()) table.emplace(key, std::move(*scalar));
    }
    return table;
}

LDArray::LDArray() : objects_(std::make_shared<std::vector<LDObject>>()) {}

int LDArray::count() const {
    return static_cast<int>(objects_->size());
}

const LDObject* LDArray::objectAtIndex(int index) const {
    // The pointer leads into the vector, so adding or removing an entry can invalidate it. The
    // subtraction in dictAtIndex2 may go negative, and that is refused here.
    return index >= 0 && index < count() ? &(*objects_)[index] : nullptr;
}

const LDDictionary* LDArray::dictAtIndex(int index) const {
    const LDObject* object = objectAtIndex(index);
    return object ? object->dictValue() : nullptr;
}

const LDArray* LDArray::arrayAtIndex(int index) const {
    const LDObject* object = objectAtIndex(index);
    return object ? object->arrayValue() : nullptr;
}

Vec2 LDArray::pointAtIndex(int index) const {
    return pointFromString(textOf(objectAtIndex(index))).value_or(Vec2{});
}

void LDArray::addObject(LDObject value) {
    objects_->push_back(std::move(value));
}

void LDArray::setObjectAtIdx(LDObject value, int index) {
    // An index equal to count() is ignored rather than appended.
    if (objectAtIndex(index)) (*objects_)[index] = std::move(value);
}

void LDArray::reMoveObjectAtIdx(int index) {
    // Later entries move down by one, so a loop that removes several should run from the end.
    if (objectAtIndex(index)) objects_->erase(objects_->begin() + index);
}

std::vector<LDScalar> LDArray::tableWithObjects() const {
    std::vector<LDScalar> list;
    insertObjectsInTable(list);
    return list;
}

// Appends to what the list already holds. Containers are skipped, so positions can shift: for 5, a
// dictionary and "a", the text moves from index 2 to 1.
void LDArray::insertObjectsInTable(std::vector<LDScalar>& list) const {
    for (const LDObject& object : *objects_) {
        if (auto scalar = object.scalarValue()) list.push_back(std::move(*scalar));
    }
}

std::optional<double> LDObject::floatValue() const {
    if (const double* number = std::get_if<double>(&value_)) return *number;
    return stringValue() ? parseNumber(*stringValue()) : std::nullopt;
}

// The type tag separates a text from a number kept as text: "7" tagged Int gives the number 7,
// while "7" tagged String stays a text. Containers and empty values fall through to floatValue,
// which gives nothing for them.
std::optional<LDScalar> LDObject::scalarValue() const {
    if (boolValue()) return *boolValue();
    if (type_ == LDObjectType::String && stringValue()) return *stringValue();
    return floatValue();
}

std::string LDObject::print() const {
    std::string inner;
    if (const LDDictionary* dictionary = dictValue()) {
        for (const std::string& key : dictionary->allKeys()) {
            inner += fmt::format("<key>{}</key>\n{}", key, dictionary->objectForKey(key)->print());
        }
        return fmt::format("<dict>\n{}</dict>\n", inner);
    }
    if (const LDArray* array = arrayValue()) {
        for (const LDObject& object : array->objects()) inner += object.print();
        return fmt::format("<array>\n{}</array>\n", inner);
    }
    if (boolValue()) return fmt::format("<{}/>\n", *boolValue());
    if (type_ == LDObjectType::String) return fmt::format("<string>{}</string>\n", textOf(this));
    if (const auto number = floatValue()) inner = formatNumber(*number);
    return fmt::format("<{0}>{1}</{0}>\n", type_ == LDObjectType::Int ? "integer" : "real", inner);
}

std::optional<std::string_view> valueForField(std::string_view line) {
    const std::size_t open = line.find('>');
    const std::size_t close = line.rfind("</");
    // With no ">" at all, open is npos and fails the comparison too. For a key element holding
    // "a", open is 4 and close is 6, which leaves one character from index 5.
    if (close == std::string_view::npos || open >= close) return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

std::optional<Vec2> pointFromString(std::string_view text) {
    // The separator includes its blank, so "{3, 4}" is read and "{3,4}" is refused.
    const auto parts = bracedPair(text, "{", ", ", "}");
    if (!parts) return std::nullopt;
    const auto x = parseNumber(parts->first);
    const auto y = parseNumber(parts->second);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

std::optional<Size> sizeFromString(std::string_view text) {
    const auto point = pointFromString(text);
    return point ? std::optional(Size{point->x, point->y}) : std::nullopt;
}

// For "{{1, 2}, {3, 4}}" the outer braces go first, the split gives "{1, 2" and "{3, 4}", and the
// result runs from 1, 2 to 4, 6.
std::optional<Bounds> rectFromString(std::string_view text) {
    const auto parts = bracedPair(text, "{", "}, ", "}");
    if (!parts) return std::nullopt;
    // The separator took the origin's closing brace with it, so it is put back before parsing.
    const auto origin = pointFromString(std::string(parts->first) + '}');
    const auto size = pointFromString(parts->second);
    if (!origin || !size) return std::nullopt;
    return Bounds{origin->x, origin->y, origin->x + size->x, origin->y + size->y};
}

std::string pointToString(Vec2 point) {
    return fmt::format("{{{}, {}}}", formatNumber(point.x), formatNumber(point.y));
}

void printSize(Size size) {
    printLine(fmt::format("{{ {}}}", describe(size)));
}

void printRect(const Bounds& rect) {
    printLine(fmt::format("{{ origin {{ x: {} y: {} }} {}}}", formatNumber(rect.xMin), formatNumber(rect.yMin),
                          describe(rect.size())));
}

}  // namespace tolvo::level_doc
