#pragma once

#include "engine/display/display_object.h"
#include "level_doc/format/node_info.h"

namespace tolvo::level_doc {

class LevelDocLoader;

/// What makes a display object a part of a level that scripts can name and act on. Every node is one, and so is a
/// group that stands in for a sprite.
class LevelObject {
public:
    virtual ~LevelObject() = default;

    std::string ldUniqueName;
    int ldTag = 0;
    /// Only kept: the order of drawing is that of the file.
    int ldZOrder = 0;
    /// The behaviour scripts, empty ones included.
    std::optional<ActionScript> ldUserCustomInfo;
    std::string ldUserClassName;
    /// The loaded level that gave it its body, and that level's file.
    Handle<LevelDocLoader> loaderID;
    std::string levelName;

protected:
    /// Takes those of the scripts that the class has. A class that does not exist gives none.
    void setCustomClass(const std::optional<CustomClassInfo>& info);
};

/// Null for an object that is not one.
inline LevelObject* levelObjectOf(DisplayObject& object) {
    return dynamic_cast<LevelObject*>(&object);
}

/// An empty script for each trigger of the class, or nothing when there is no such class.
std::optional<ActionScript> customClassInstanceWithName(std::string_view className);

}  // namespace tolvo::level_doc
