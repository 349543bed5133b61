#pragma once

#include "engine/display/group.h"
#include "engine/files/file_path.h"
#include "track/level/level_file.h"

namespace tolvo {
struct MeshData;
}

namespace tolvo::track {

/// A track level, read from its file and laid out.
class TrackLevelLoader {
public:
    using Pieces = std::vector<Handle<DisplayObject>>;

    explicit TrackLevelLoader(LevelFile file) : data_(std::move(file)) {}
    /// Throws an Error when the file is missing or malformed.
    static TrackLevelLoader loadWithFile(const FilePath& path);
    /// The file of a shipped level, such as "1.xml".
    static FilePath pathOf(std::string_view level);

    /// Lays every piece out in a new group, with its scripts, on the grid and with the end mark about the screen's
    /// centre. Throws for an unknown piece, and when a mark is missing.
    Group& createLevel(Group& parent);

    /// Removes the loose pieces from the level, and tells what they were, in the order of the file.
    std::vector<LevelItem> takeLoosePieces();
    /// Hands over the pieces that belong above all others. They stay where they are.
    Pieces takeTopProps();

    const LevelFile& data() const { return data_; }
    /// In the order of the file, less those that were taken.
    const Pieces& getAllMembers() const { return members_; }
    DisplayObject& startPosMark() const { return *startPosMark_; }
    DisplayObject& endPosMark() const { return *endPosMark_; }
    /// Where the origin of the file's coordinates has come to lie among the pieces.
    Vec2 origin() const { return origin_; }

private:
    void createItem(Group& layer, const LevelItem& item);
    void moveBy(Vec2 offset);
    void alignWithGrid();

    LevelFile data_;
    Pieces members_;
    std::vector<std::pair<Handle<DisplayObject>, LevelItem>> loose_;
    Handle<DisplayObject> startPosMark_;
    Handle<DisplayObject> endPosMark_;
    Vec2 origin_;
};

/// Appends a quad that shows `frame` of a sheet, as two triangles from its lower-left corner.
void genVertices(const Bounds& quad, const Bounds& frame, Size sheet, MeshData& mesh);

}  // namespace tolvo::track
