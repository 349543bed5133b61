#pragma once

#include <string>

#include "engine/files/folders.h"

namespace tolvo {

/// A fresh, empty folder that is removed with all that is in it when this ends.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }

    /// Base folders inside this one, with the game's own resources.
    Folders home() const { return Folders::under(path_); }

    /// Puts a file at `name` inside this folder behind the game's back, and gives its whole path.
    std::string plant(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

}  // namespace tolvo
