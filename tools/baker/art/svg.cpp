/*
 * Expands an SVG source into one document, has librsvg parse it, and measures or paints it through
 * cairo, whole or by element. Both public ways in end at the private constructor, which settles
 * the size once. Measuring and drawing use that size as their viewport, so boxes and painted
 * output agree in their units. Errors from librsvg are thrown again with the file's name in front.
 */
#include "tools/baker/art/svg.h"

#include <librsvg/rsvg.h>

#include "tools/baker/art/svg_source.h"

namespace tolvo::baker {
namespace {

// The message is copied because freeing the error frees its text, and the error must be freed
// before the throw leaves the function.
void failOn(GError* error, const std::string& file) {
    if (error == nullptr) return;
    const std::string message = error->message;
    g_error_free(error);
    throwError("{}: {}", file, message);
}

}  // namespace

Svg::Svg(Content& content, const std::string& file, const Variables& variables)
    : Svg(fromText(content, file, content.read(file), variables)) {}

Svg Svg::fromText(Content& content, const std::string& file, std::string_view text, const Variables& variables) {
    return {file, expandSvg(content, file, text, variables)};
}

Svg::Svg(const std::string& file, const std::string& expanded) : file_(file) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(expanded.data()), expanded.size(), &error);
    failOn(error, file);
    // Ownership is taken only after the error check, as a failed parse gives a null handle, which
    // g_object_unref does not accept.
    handle_.reset(handle, g_object_unref);
    // Fails when width and height cannot be turned into pixels, as with percentages. Then a
    // viewBox of `0 0 300 200` gives 300 by 200.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size_.width, &size_.height) != 0) return;
    gboolean hasViewBox = 0;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    Place{file}.require(hasViewBox != 0, "the drawing needs a viewBox");
    size_ = {viewBox.width, viewBox.height};
}

bool Svg::has(const std::string& id) const {
    return rsvg_handle_has_sub(handle_.get(), ("#" + id).c_str()) != 0;
}

Bounds Svg::boundsOf(const std::string& id) const {
    require(has(id), "{} has no element '{}'", file_, id);
    const RsvgRectangle viewport{0, 0, size_.width, size_.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle_.get(), ("#" + id).c_str(), &viewport, &ink, nullptr, &error);
    failOn(error, file_);
    return {ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
}

Picture Svg::render(Size pixels) const {
    Picture picture(pixels);
    draw(picture, picture.bounds());
    return picture;
}

void Svg::draw(Picture& picture, const Bounds& target, const std::string& id) const {
    // The stretch comes from the whole drawing's size even for a single element, which therefore
    // lands where it would in the full picture.
    picture.paintStretched(size_, target, [&](cairo_t* context) { draw(context, id); });
}

void Svg::draw(cairo_t* context, const std::string& id) const {
    require(id.empty() || has(id), "{} has no element '{}'", file_, id);
    const RsvgRectangle viewport{0, 0, size_.width, size_.height};
    GError* error = nullptr;
    // A null id makes librsvg render the whole document.
    rsvg_handle_render_layer(handle_.get(), context, id.empty() ? nullptr : ("#" + id).c_str(), &viewport, &error);
    failOn(error, file_);
}

}  // namespace tolvo::baker
