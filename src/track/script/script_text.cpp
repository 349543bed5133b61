/*
 * Splits script text into action names and raw property texts, leaving types and limits to the
 * reader of the properties. Watch scripts are first parted into the watched name and the remaining
 * actions, which are joined again for parseScript().
 */
#include "track/script/script_text.h"

#include "foundation/text/string_ext.h"

namespace tolvo::track {
namespace {

ActionText parseAction(std::string_view piece) {
    // Without a comma, find() gives npos, and the whole piece becomes the name.
    const std::size_t nameEnd = std::min(piece.find(','), piece.size());
    ActionText action{.name = std::string(piece.substr(0, nameEnd))};
    for (const std::string& pair : string_ext::fastSplit(piece.substr(nameEnd), ",")) {
        // "a=b=c" gives the key "a=b" and the value "c". When a key is repeated, the last value
        // wins.
        const std::size_t equals = pair.rfind('=');
        if (equals != std::string::npos) action.properties[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return action;
}

}  // namespace

std::vector<ActionText> parseScript(std::string_view script) {
    std::vector<ActionText> actions;
    for (const std::string& piece : string_ext::split(script, ";")) actions.push_back(parseAction(piece));
    return actions;
}

WatchScript parseWatchScript(std::string_view script) {
    constexpr std::string_view kWith = "with=";
    WatchScript watch;
    std::vector<std::string> actions;
    for (const std::string& piece : string_ext::split(script, ";")) {
        const std::size_t at = piece.find(kWith);
        if (at == std::string::npos) {
            actions.push_back(piece);
        } else if (!watch.with) {
            // The name is whatever follows "with=", wherever that stands in the piece.
            watch.with = piece.substr(at + kWith.size());
        }
    }
    watch.actions = string_ext::join(actions, ";");
    return watch;
}

}  // namespace tolvo::track
