/*
 * Gives a test scratch folders to write sources into, bake from and read assets back from.
 */
#pragma once

#include <functional>

#include "tests/engine/support/scratch_folder.h"
#include "tools/baker/core/baker.h"
#include "tools/disk/disk.h"

namespace tolvo::baker {

/// A content folder and a build folder of a test's own.
class Workbench {
public:
    // Drawings and lists name their colours, so these two are there before a test plants anything.
    Workbench() { source("art/colours.txt", "red #ff0000\nglass #c8eeff\n"); }

    void source(const std::string& path, const std::string& text) const { scratch_.plant("content/" + path, text); }
    Content content() const { return Content(scratch_.path() + "/content"); }
    std::string buildFolder() const { return scratch_.path() + "/build"; }
    std::string assetPath(const std::string& path) const { return buildFolder() + "/assets/" + path; }
    std::optional<std::string> asset(const std::string& path) const { return disk::read(assetPath(path)); }

    // Makes a new Baker over the same two folders each time, so a second bake starts from the
    // files the first one left. It does not call finishAssets; tests that need it do so
    // themselves.
    Baker::Report bake(const std::function<void(Baker&)>& add, Fingerprint code = 1,
                       const char* family = "toys") const {
        Baker baker({family, scratch_.path() + "/content", buildFolder(), code});
        add(baker);
        return baker.run();
    }

private:
    ScratchFolder scratch_;
};

}  // namespace tolvo::baker
