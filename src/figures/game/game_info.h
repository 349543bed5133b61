#pragma once

#include <map>
#include <string>

namespace tolvo::figures {

/// Says which game a screen hosts.
struct GameInfo {
    /// Finds the game's maker, and is the word in the ids of its sounds.
    std::string name;
    std::map<std::string, std::string> params;
};

}  // namespace tolvo::figures
