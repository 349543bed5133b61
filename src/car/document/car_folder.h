#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/files/file_path.h"

namespace tolvo::car {

/// Where one car's files are: "data/" and its name among the documents, or a course's folder among the resources.
struct CarFolder {
    /// Without a closing "/".
    FilePath path;

    /// Throws unless `name` is one plain path component.
    static CarFolder saved(std::string_view name);
    static CarFolder ofCourse(std::string_view key);
    /// The saved car that a screen's `dataPath` names: "data/NAME", "data/NAME/" or "data/NAME/data.json". Nothing
    /// for any other text.
    static std::optional<CarFolder> fromDataPath(std::string_view dataPath);

    std::string name() const;
    FilePath document() const { return path / "data.json"; }
    /// Only a freely built car has one.
    FilePath record() const { return path / "record.json"; }
    /// The whole car.
    FilePath thumb() const { return path / "thumb.png"; }
    /// The car without its wheels and its equipment.
    FilePath body() const { return path / "body.png"; }
};

}  // namespace tolvo::car
