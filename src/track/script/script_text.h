#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grammar of a script: "bounce,force=-400;audio,name=build_jump". Nothing is trimmed.
namespace tolvo::track {

using PropertyTexts = std::map<std::string, std::string, std::less<>>;

/// One action as it is written.
struct ActionText {
    std::string name;
    PropertyTexts properties;

    bool operator==(const ActionText&) const = default;
};

/// A pair splits at its last "=", and a part without one is ignored. An empty piece is an action without a name.
std::vector<ActionText> parseScript(std::string_view script);

/// An "onCollidedWith" script, taken apart.
struct WatchScript {
    /// The unique name of the object to watch for.
    std::optional<std::string> with;
    std::string actions;
};

/// Takes out every piece that holds "with="; the first of them names the object.
WatchScript parseWatchScript(std::string_view script);

}  // namespace tolvo::track
