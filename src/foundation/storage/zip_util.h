#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/files/file_path.h"

/// Archives, made and opened on the next frame unless `owner` has ended by then. A callback may be empty.
namespace tolvo::zip_util {

struct CompressOptions {
    FilePath archive;
    /// Stored under their bare names.
    std::vector<FilePath> sources;
};

struct UncompressOptions {
    FilePath archive;
    FilePath folder;
};

using OnExtracted = std::function<void(const std::vector<std::string>& names)>;

void compress(const Lifetime& owner, CompressOptions options, Callback onSuccess, Callback onError = {});

/// An archive that is too large, or that would write outside the folder, is an error and writes nothing.
void uncompress(const Lifetime& owner, UncompressOptions options, OnExtracted onSuccess, Callback onError = {});

}  // namespace tolvo::zip_util
