#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include <cairo.h>

#include "tools/baker/core/job.h"

namespace tolvo::baker {

/// Pixels, transparent at first.
class Picture {
public:
    Picture(int width, int height);
    /// Of `size` rounded to whole pixels.
    explicit Picture(Size size);
    static Picture load(const std::string& pngFile);

    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    Size size() const { return {static_cast<double>(width()), static_cast<double>(height())}; }
    Bounds bounds() const { return {0, 0, size().width, size().height}; }

    /// Row after row of premultiplied 0xAARRGGBB.
    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const;

    /// The box around the pixels that are not wholly transparent.
    Bounds inkBounds() const;

    /// Draws `other` stretched over `target`.
    void draw(const Picture& other, const Bounds& target);
    Picture resized(Size size) const;
    Picture cropped(const Bounds& box) const;

    /// For drawing with cairo. The picture owns it.
    cairo_t* context() { return context_.get(); }

    /// Lets `paint` draw something of `size` from the origin, and has it come out stretched over `target`.
    void paintStretched(Size size, const Bounds& target, const std::function<void(cairo_t*)>& paint);

    std::string encodePng() const;

private:
    explicit Picture(cairo_surface_t* surface);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

/// Ships a picture, listed in the image-size table at `listed` canvas units.
void writePng(Job& job, const std::string& path, const Picture& picture, Size listed);

/// Ships a picture, listed at its size in pixels.
void writePng(Job& job, const std::string& path, const Picture& picture);

/// The largest box of the shape of `size` that is centred in `room`.
Bounds fitted(Size size, const Bounds& room);

}  // namespace tolvo::baker
