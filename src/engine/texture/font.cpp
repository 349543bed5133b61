/*
 * Measures and draws single lines of text with FreeType. The constructor opens a face over the
 * file's bytes, and one walk along the line then serves both measuring and drawing, so the two
 * agree on where glyphs lie. The walk counts in ems; drawing scales each outline to pixels, moves
 * it into place, renders it and stamps its coverage into the picture.
 */
#include "engine/texture/font.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/files/files.h"

namespace tolvo {

namespace {

/// FreeType's fixed-point numbers.
constexpr double kPositionsPerPixel = 64;
constexpr double kFixedOne = 65536;

// The outline was moved before rendering, so bitmap_left and bitmap_top already include the pen.
// What falls outside the picture is cut off.
void stamp(const FT_GlyphSlotRec& glyph, Bitmap& into) {
    const FT_Bitmap& coverage = glyph.bitmap;
    const int left = glyph.bitmap_left;
    const int top = -glyph.bitmap_top;
    const int right = std::min(into.width, left + static_cast<int>(coverage.width));
    const int bottom = std::min(into.height, top + static_cast<int>(coverage.rows));
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            // Where glyphs overlap the larger coverage stays, so a faint edge cannot wipe out its
            // neighbour.
            const std::uint8_t ink = std::max(into.at(x, y).a, coverage.buffer[(y - top) * coverage.pitch + x - left]);
            into.at(x, y) = {ink, ink, ink, ink};
        }
    }
}

}  // namespace

// FreeType reads these bytes in place, so bytes_ must stay put while the face is in use.
Font::Font(const FilePath& file) : bytes_(files().readRequired(file)) {
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library) == 0, "cannot start FreeType for {}", file.name);
    // Owned before the face is opened, so that FreeType is closed even if the last check throws.
    library_ = {library, FT_Done_FreeType};
    const FT_Error error = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                                              static_cast<FT_Long>(bytes_.size()), 0, &face_);
    require(error == 0 && FT_IS_SCALABLE(face_), "the font {} is damaged", file.name);
}

double Font::ascent() const {
    return static_cast<double>(face_->ascender) / face_->units_per_EM;
}

double Font::lineHeight() const {
    return static_cast<double>(face_->height) / face_->units_per_EM;
}

template <typename Visit>
double Font::walk(std::u32string_view line, const Visit& visit) const {
    double offset = 0;
    FT_UInt previous = 0;
    for (const char32_t character : line) {
        const FT_UInt glyph = FT_Get_Char_Index(face_, character);
        FT_Vector kerning{};
        // Kerning shifts this glyph, so it counts before the visit; the advance only moves the
        // next one.
        FT_Get_Kerning(face_, std::exchange(previous, glyph), glyph, FT_KERNING_UNSCALED, &kerning);
        offset += static_cast<double>(kerning.x) / face_->units_per_EM;
        visit(glyph, offset);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
        offset += static_cast<double>(advance) / face_->units_per_EM;
    }
    return offset;
}

double Font::width(std::u32string_view line) const {
    return walk(line, [](FT_UInt, double) {});
}

void Font::draw(std::u32string_view line, Vec2 pen, double pixelSize, Bitmap& into) const {
    // From font units to 64ths of a pixel: 32 pixels for an em of 2048 units give 65536, a factor
    // of one.
    const FT_Fixed scale = std::lround(pixelSize / face_->units_per_EM * kPositionsPerPixel * kFixedOne);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    walk(line, [&](FT_UInt glyph, double offset) {
        // A glyph that fails to load leaves a gap of its usual width.
        if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) != 0) return;
        FT_Outline_Transform(&face_->glyph->outline, &toPixels);
        // FreeType's y runs upwards.
        FT_Outline_Translate(&face_->glyph->outline, std::lround((pen.x + offset * pixelSize) * kPositionsPerPixel),
                             std::lround(-pen.y * kPositionsPerPixel));
        if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0) stamp(*face_->glyph, into);
    });
}

}  // namespace tolvo
