#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/files/file_path.h"

namespace tolvo {

/// Include <nlohmann/json.hpp> where a value is made or walked; parse it into a struct there.
using Json = nlohmann::json;

/// Reading JSON that may be damaged or hostile. No getter throws: a value of the wrong type, a missing
/// field and a field of something that is no object all read as nothing.
namespace json {

/// The value, or nothing when the text is not JSON or is nested deeper than any real document.
std::optional<Json> parse(std::string_view text);

/// The value in a file that the game cannot do without. Throws an Error that names the file and the fault.
Json load(const FilePath& path);

/// Compact text. Bytes that are not UTF-8 become replacement characters.
std::string encode(const Json& value);

/// The field, or null.
const Json& field(const Json& object, std::string_view key);

std::optional<double> number(const Json& value);  ///< Finite.
std::optional<int> integer(const Json& value);    ///< 3 and 3.0, but not 3.5.
std::optional<bool> boolean(const Json& value);
std::optional<std::string> text(const Json& value);

/// The items of a list. An empty list may be stored as `{}` as well as `[]`.
std::optional<std::span<const Json>> list(const Json& value);

std::optional<double> number(const Json& object, std::string_view key);
std::optional<int> integer(const Json& object, std::string_view key);
std::optional<bool> boolean(const Json& object, std::string_view key);
std::optional<std::string> text(const Json& object, std::string_view key);
std::optional<std::span<const Json>> list(const Json& object, std::string_view key);

/// The items of a list field that may be left out: `for (const Json& bone : json::items(root, "bones"))`.
std::span<const Json> items(const Json& object, std::string_view key);

}  // namespace json
}  // namespace tolvo
