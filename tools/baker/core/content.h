#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/baker/core/fingerprint.h"
#include "tools/baker/core/source.h"

namespace tolvo::baker {

/// Reads the sources, and remembers what it has read. Paths are relative to content/.
class Content {
public:
    explicit Content(std::string folder) : folder_(std::move(folder)) {}

    /// Throws when the file is missing.
    std::string read(const std::string& path);
    std::vector<Line> lines(const std::string& path) { return parseLines(path, read(path)); }
    bool exists(const std::string& path);

    /// Stands for the file as it is now, or for its absence.
    Fingerprint fingerprint(const std::string& path) const;

    /// Every file asked for so far, as it was then.
    const std::map<std::string, Fingerprint>& inputs() const { return inputs_; }

protected:
    const std::string& folder() const { return folder_; }

private:
    std::optional<std::string> readAndRemember(const std::string& path);

    std::string folder_;
    std::map<std::string, Fingerprint> inputs_;
};

}  // namespace tolvo::baker
