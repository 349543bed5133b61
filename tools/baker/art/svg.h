#pragma once

#include "tools/baker/art/colour.h"
#include "tools/baker/art/picture.h"

using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's own name

namespace tolvo::baker {

/// A drawing, ready to render. It belongs to the thread that made it. Its units count from its top left corner.
/// Where an `id` is taken, only that element is meant, in its place; an empty one means the whole drawing.
class Svg {
public:
    /// Reads `file`, a path under content/.
    Svg(Content& content, const std::string& file, const Variables& variables = {});
    /// From generated text, which refers to other files as if it stood in `file`.
    static Svg fromText(Content& content, const std::string& file, std::string_view text,
                        const Variables& variables = {});

    /// Its width and height, or else those of its viewBox.
    Size size() const { return size_; }
    bool has(const std::string& id) const;
    /// The box around what an element paints.
    Bounds boundsOf(const std::string& id) const;

    /// At `density` pixels a unit.
    Picture render(double density = 1) const { return render(size_ * density); }
    /// Stretched to a size in pixels.
    Picture render(Size pixels) const;
    /// Draws into `picture`, stretched so that the whole drawing would cover `target`.
    void draw(Picture& picture, const Bounds& target, const std::string& id = {}) const;
    /// Draws through the current transformation of `context`.
    void draw(cairo_t* context, const std::string& id = {}) const;

private:
    Svg(const std::string& file, const std::string& expanded);

    std::string file_;
    std::shared_ptr<RsvgHandle> handle_;
    Size size_;
};

}  // namespace tolvo::baker
