/*
 * Draws a laid-out text into a bitmap at the scale asked for and keeps the stored result until
 * that scale has moved too far from it. The scale of the previous call tells whether the text is
 * in motion, which decides how much stretching is accepted.
 */
#include "engine/texture/text_texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture_store.h"

namespace tolvo {

namespace {

// In pixels, for the box's sides and the font size; margins come on top.
constexpr double kMaxSide = 4000;
/// Room for glyphs that reach out of the box, in ems.
constexpr double kOverhang = 0.1;
/// While its scale is changing, a text is stretched this far before it is set again.
constexpr double kStretchInMotion = 0.2;
constexpr double kStretchAtRest = 1e-4;

}  // namespace

TextTexture::TextTexture(TextLayout layout) : Texture(layout.size), layout_(std::move(layout)) {}

// Defined here because deleting through the unique_ptr needs the whole StoredPicture, which the
// header only declares.
TextTexture::~TextTexture() = default;

const TextureView& TextTexture::view(TextureStore& store, double scale) {
    scale = std::min(scale, kMaxSide / std::max({size().width, size().height, layout_.fontSize}));
    // Stored at 1 and asked for at 1.1, the text is stretched; asked for at 1.1 again, it is at
    // rest and is set afresh.
    const double allowed = std::exchange(lastScale_, scale) == scale ? kStretchAtRest : kStretchInMotion;
    if (!stored_ || std::abs(scale - storedScale_) > allowed * storedScale_) {
        const double margin = std::ceil(kOverhang * layout_.fontSize * scale) + 1;
        const Size box = size() * scale;
        stored_ = store.add(typeset(scale, static_cast<int>(margin)),
                            {margin, margin, margin + box.width, margin + box.height});
        storedScale_ = scale;
    }
    return stored_->view();
}

Bitmap TextTexture::typeset(double scale, int margin) const {
    const auto side = [&](double units) {
        return std::max(1, static_cast<int>(std::ceil(units * scale))) + 2 * margin;
    };
    Bitmap bitmap(side(size().width), side(size().height));
    for (const TextLine& line : layout_.lines) {
        // Whole pixel rows for the baselines; x keeps its fraction, and with it the alignment.
        const Vec2 pen{line.pen.x * scale + margin, std::round(line.pen.y * scale) + margin};
        layout_.font->draw(line.characters, pen, layout_.fontSize * scale, bitmap);
    }
    return bitmap;
}

}  // namespace tolvo
