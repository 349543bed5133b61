#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace tolvo::baker {

/// Writes a property list as the game reads it: one element on each line, and nothing escaped. A value in an
/// array is given without a key.
class PropertyListWriter {
public:
    using Fill = std::function<void()>;

    /// The whole file, around a root dictionary.
    std::string document(const Fill& fill);

    void dict(std::string_view key, const Fill& fill) { container(key, "dict", fill); }
    void array(std::string_view key, const Fill& fill) { container(key, "array", fill); }

    /// Throws for a text with "<" or a line break.
    void text(std::string_view key, std::string_view value);
    void real(std::string_view key, double value);
    void integer(std::string_view key, int value);
    void flag(std::string_view key, bool value);
    void point(std::string_view key, Vec2 value);
    void size(std::string_view key, Size value) { point(key, {value.width, value.height}); }
    void rect(std::string_view key, const Bounds& value);
    void color(std::string_view key, Color value);

private:
    void container(std::string_view key, std::string_view tag, const Fill& fill);
    void element(std::string_view key, std::string_view markup);

    std::string text_;
};

}  // namespace tolvo::baker
