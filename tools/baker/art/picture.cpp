/*
 * Wraps a cairo image surface and its drawing context, and turns the result into PNG bytes.
 * Pictures made by size are ARGB32 with colours premultiplied by alpha; a loaded file is redrawn
 * into that format, and encodePng undoes the premultiplying. Resizing and cropping both make a new
 * picture and draw the old one into it through paintStretched.
 */
#include "tools/baker/art/picture.h"

#include <algorithm>
#include <vector>

#include <spng.h>

namespace tolvo::baker {
namespace {

/// Flat art packs nearly as well at this level as at the best, in a fraction of the time.
constexpr int kCompressionLevel = 3;

// Never gives 0, so a length of 0.3 still makes a picture one pixel wide.
int wholePixels(double length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

std::vector<std::uint8_t> toStraightRgba(std::span<const std::uint32_t> pixels) {
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    std::uint8_t* out = bytes.data();
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Divides the alpha back out, rounding to the nearest: 64 at alpha 128 becomes (16320
            // + 64) / 128 = 128. Alpha 0 must skip the division, and the cap holds channels that
            // exceed their alpha.
            const std::uint32_t value = pixel >> shift & 0xff;
            *out++ = alpha == 0 || alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    return bytes;
}

}  // namespace

// Takes ownership of the surface. Cairo reports failure through a status and not a null pointer,
// so the context can be created first, and this one check covers bad sizes and unreadable files
// alike.
Picture::Picture(cairo_surface_t* surface)
    : surface_(surface, cairo_surface_destroy), context_(cairo_create(surface), cairo_destroy) {
    const cairo_status_t status = cairo_surface_status(surface);
    require(status == CAIRO_STATUS_SUCCESS, "cannot make a picture: {}", cairo_status_to_string(status));
}

Picture::Picture(int width, int height) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture::Picture(Size size) : Picture(wholePixels(size.width), wholePixels(size.height)) {}

Picture Picture::load(const std::string& pngFile) {
    const Picture stored(cairo_image_surface_create_from_png(pngFile.c_str()));
    return stored.cropped(stored.bounds());  // A file without alpha is loaded in another pixel format.
}

std::span<std::uint32_t> Picture::pixels() {
    // Finishes any pending drawing before the memory is touched directly. The span points into the
    // surface, so it must not outlive the picture.
    cairo_surface_flush(surface_.get());
    // Whoever writes here must not be taken for a picture that is still blank when this one is drawn.
    cairo_surface_mark_dirty(surface_.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get())),
            static_cast<std::size_t>(width()) * height()};
}

std::span<const std::uint32_t> Picture::pixels() const {
    return const_cast<Picture*>(this)->pixels();
}

Bounds Picture::inkBounds() const {
    Bounds ink = Bounds::none();
    const auto all = pixels();
    const int columns = width();
    for (int y = 0, rows = height(); y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // A pixel counts as the whole square it covers: one at (3, 4) gives 3 to 4 across and
            // 4 to 5 down. A blank picture leaves Bounds::none().
            if (all[y * columns + x] != 0) ink.include(Bounds::around({x + 0.5, y + 0.5}, {1, 1}));
        }
    }
    return ink;
}

// `paint` draws in coordinates from 0 to `size`, whichever target it lands on. With a width of 100
// and a target from 50 to 250, x = 10 lands at 70. Neither side of `size` may be 0. Saving and
// restoring keeps the transform from leaking into later drawing.
void Picture::paintStretched(Size size, const Bounds& target, const std::function<void(cairo_t*)>& paint) {
    cairo_save(context());
    cairo_translate(context(), target.xMin, target.yMin);
    cairo_scale(context(), target.width() / size.width, target.height() / size.height);
    paint(context());
    cairo_restore(context());
}

void Picture::draw(const Picture& other, const Bounds& target) {
    paintStretched(other.size(), target, [&](cairo_t* context) {
        cairo_set_source_surface(context, other.surface_.get(), 0, 0);
        // Padding repeats the edge pixels, so a stretched picture does not fade out at its border.
        // It would also go on beyond the picture, which is why a rectangle is filled.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_rectangle(context, 0, 0, other.width(), other.height());
        cairo_fill(context);
    });
}

Picture Picture::resized(Size size) const {
    Picture result(size);
    result.draw(*this, result.bounds());
    return result;
}

Picture Picture::cropped(const Bounds& box) const {
    Picture result(box.size());
    // The whole picture is drawn at its own scale, shifted so that the box's corner lands at 0.
    // Cropping 100 by 80 from (10, 20) draws it at -10 to 90 and -20 to 60. Where the box reaches
    // past the picture, the result stays transparent.
    result.draw(*this, {-box.xMin, -box.yMin, width() - box.xMin, height() - box.yMin});
    return result;
}

std::string Picture::encodePng() const {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    std::string png;
    // The encoder hands over its output in pieces; returning 0 tells it to go on. `png` has to
    // exist until encoding is finished.
    const auto append = [](spng_ctx*, void* target, void* bytes, std::size_t count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
        return 0;
    };
    spng_ihdr header{.width = static_cast<std::uint32_t>(width()),
                     .height = static_cast<std::uint32_t>(height()),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    spng_set_png_stream(encoder.get(), append, &png);
    spng_set_ihdr(encoder.get(), &header);
    spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, kCompressionLevel);
    spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    const auto rgba = toStraightRgba(pixels());
    const int error = spng_encode_image(encoder.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    require(error == 0, "cannot encode a picture: {}", spng_strerror(error));
    return png;
}

void writePng(Job& job, const std::string& path, const Picture& picture, Size listed) {
    job.write(path, picture.encodePng(), listed);
}

void writePng(Job& job, const std::string& path, const Picture& picture) {
    writePng(job, path, picture, picture.size());
}

Bounds fitted(Size size, const Bounds& room) {
    // The smaller ratio wins, so nothing sticks out: 200 by 100 in a room of 100 by 100 becomes
    // 100 by 50, centred.
    return Bounds::around(room.center(), size * std::min(room.width() / size.width, room.height() / size.height));
}

}  // namespace tolvo::baker
