#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace tolvo::level_doc {

class LDArray;
class LDObject;

using LDScalar = std::variant<bool, double, std::string>;

/// A dictionary of a property list. Its copies share its entries.
///
/// The typed getters never fail: for a key that is missing, or holds something that cannot be read as that type,
/// they write a line to the console and give zero, false or the empty text.
class LDDictionary {
public:
    LDDictionary();
    /// Reads the first dictionary of a text that has one element on each line. What a damaged text lacks is left out.
    static LDDictionary initWithContentOfFile(std::string_view text);

    /// These two give null without a word.
    const LDObject* objectForKey(std::string_view key) const;
    const LDDictionary* dictForKey(std::string_view key) const;

    const LDArray* arrayForKey(std::string_view key) const;
    double floatForKey(std::string_view key) const;
    /// A fraction is kept.
    double intForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    Vec2 pointForKey(std::string_view key) const;
    Size sizeForKey(std::string_view key) const;
    Bounds rectForKey(std::string_view key) const;
    std::string stringForKey(std::string_view key) const;

    void setObjectForKey(LDObject value, std::string_view key);
    void removeObjectForKey(std::string_view key);
    void removeAllObjects();
    std::vector<std::string> allKeys() const;
    bool isEmpty() const;
    /// The entries that are not containers.
    std::map<std::string, LDScalar> tableWithKeysAndObjects() const;

private:
    using Entries = std::map<std::string, LDObject, std::less<>>;

    std::shared_ptr<Entries> objects_;
};

/// An array of a property list. Its copies share its entries. An index out of range gives null or zero.
class LDArray {
public:
    LDArray();
    /// As for a dictionary.
    static LDArray initWithContentOfFile(std::string_view text);

    int count() const;
    const std::vector<LDObject>& objects() const { return *objects_; }
    const LDObject* objectAtIndex(int index) const;
    const LDDictionary* dictAtIndex(int index) const;
    /// Counted from the end.
    const LDDictionary* dictAtIndex2(int index) const { return dictAtIndex(count() - 1 - index); }
    const LDArray* arrayAtIndex(int index) const;
    Vec2 pointAtIndex(int index) const;

    void addObject(LDObject value);
    void setObjectAtIdx(LDObject value, int index);
    void reMoveObjectAtIdx(int index);
    /// The entries that are not containers.
    std::vector<LDScalar> tableWithObjects() const;
    void insertObjectsInTable(std::vector<LDScalar>& list) const;

private:
    std::shared_ptr<std::vector<LDObject>> objects_;
};

enum class LDObjectType { Int, Float, Bool, String, Dict, Array, Void };

/// One value of a property list. Each getter gives nothing for a value of another type.
class LDObject {
public:
    using Value = std::variant<std::monostate, bool, double, std::string, LDDictionary, LDArray>;

    LDObject(Value value, LDObjectType type) : value_(std::move(value)), type_(type) {}

    LDObjectType type() const { return type_; }
    const std::string* stringValue() const { return std::get_if<std::string>(&value_); }
    const bool* boolValue() const { return std::get_if<bool>(&value_); }
    const LDDictionary* dictValue() const { return std::get_if<LDDictionary>(&value_); }
    const LDArray* arrayValue() const { return std::get_if<LDArray>(&value_); }
    /// A number, or a text that spells one.
    std::optional<double> floatValue() const;
    std::optional<LDScalar> scalarValue() const;

    /// The value as property-list text.
    std::string print() const;

private:
    Value value_;
    LDObjectType type_;
};

/// The text between the first ">" of a line and its last "</".
std::optional<std::string_view> valueForField(std::string_view line);

/// "{x, y}".
std::optional<Vec2> pointFromString(std::string_view text);
std::optional<Size> sizeFromString(std::string_view text);
/// "{{x, y}, {width, height}}".
std::optional<Bounds> rectFromString(std::string_view text);
std::string pointToString(Vec2 point);

/// Each writes one line to the console.
void printSize(Size size);
void printRect(const Bounds& rect);

}  // namespace tolvo::level_doc
