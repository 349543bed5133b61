#pragma once

#include "level_doc/format/node_info.h"
#include "tools/baker/art/picture.h"

namespace tolvo::baker {

/// The list of the roads' own pictures, and of the habits of their things.
inline constexpr const char* kRoadThings = "shipping/road_things.txt";

/// A drawing with a frame for each value of its `$pose`: one sheet of "course.sprites", and its animation.
class Flipbook {
public:
    /// From a line `flipbook NAME [poses=A,B,...] [seconds=S] [source=SVG]`.
    Flipbook(Content& content, const Line& line);

    /// Every flipbook of the list, by name.
    static std::map<std::string, Flipbook> all(Content& content);

    Size size() const { return size_; }
    /// A sprite that shows it, playing from the start.
    level_doc::SpriteInfo sprite() const;
    /// Ships its sheet, and lists its frames and animation in the document.
    void bake(Job& job, level_doc::SpriteDocumentInfo& document) const;

private:
    std::string frameName(std::size_t frame) const { return fmt::format("{}-{}", name_, frame + 1); }
    std::string sheetImage() const { return name_ + ".png"; }

    std::string name_;
    std::string source_;
    std::vector<std::string> poses_;
    level_doc::PlaybackInfo playback_;
    Size size_;
};

/// Ships every flipbook, and the document that lists them.
void bakeFlipbooks(Job& job);

}  // namespace tolvo::baker
