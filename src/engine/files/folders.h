#pragma once

#include <string>

#include "engine/files/file_path.h"

namespace tolvo {

/// Where the base folders lie on this machine. Those that can be written are made at their first write.
struct Folders {
    std::string resources;  ///< Holds "assets/".
    std::string documents;
    std::string temporary;
    std::string caches;
    std::string pictures;

    /// The user's own: the game's folders under the XDG data and cache folders, and the pictures folder.
    static Folders standard();

    /// "documents", "temporary", "caches" and "pictures" inside `home`.
    static Folders under(const std::string& home);

    const std::string& root(BaseDir base) const;
};

}  // namespace tolvo
