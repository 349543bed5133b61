#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/files/file_path.h"
#include "engine/texture/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tolvo {

/// A typeface. Its measures are in ems and unhinted, so a text has one shape at every size.
class Font {
public:
    /// Throws an Error that names a missing or damaged file.
    explicit Font(const FilePath& file);

    double ascent() const;
    double lineHeight() const;
    double width(std::u32string_view line) const;

    /// Draws a line in premultiplied white, from `pen` on its baseline, with an em of `pixelSize`.
    void draw(std::u32string_view line, Vec2 pen, double pixelSize, Bitmap& into) const;

private:
    /// Calls `visit` with each glyph and its offset along the line, and gives the line's width.
    template <typename Visit>
    double walk(std::u32string_view line, const Visit& visit) const;

    std::string bytes_;
    /// Closes the face too.
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace tolvo
