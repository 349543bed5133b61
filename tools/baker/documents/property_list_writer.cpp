/*
 * Builds a property list as XML text, appended piece by piece to text_. Values and container tags
 * alike go through element(), which puts the key in front, and points, rectangles and colours are
 * stored as strings in braces.
 */
#include "tools/baker/documents/property_list_writer.h"

#include "engine/core/error.h"

namespace tolvo::baker {
namespace {

std::string pair(double first, double second) {
    // Doubled braces print single ones: 1.5 and 2 give "{1.5, 2}".
    return fmt::format("{{{:.8g}, {:.8g}}}", first, second);
}

std::string_view checked(std::string_view text) {
    // A '<' would begin a tag in the middle of a value.
    require(text.find_first_of("<\n") == std::string_view::npos, "a property list cannot hold '{}'", text);
    return text;
}

}  // namespace

std::string PropertyListWriter::document(const Fill& fill) {
    // Starting afresh here drops the text of an earlier document.
    text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    dict({}, fill);
    return text_ + "</plist>\n";
}

void PropertyListWriter::text(std::string_view key, std::string_view value) {
    element(key, fmt::format("<string>{}</string>", checked(value)));
}

void PropertyListWriter::real(std::string_view key, double value) {
    element(key, fmt::format("<real>{:.8g}</real>", value));
}

void PropertyListWriter::integer(std::string_view key, int value) {
    element(key, fmt::format("<integer>{}</integer>", value));
}

void PropertyListWriter::flag(std::string_view key, bool value) {
    element(key, value ? "<true/>" : "<false/>");
}

void PropertyListWriter::point(std::string_view key, Vec2 value) {
    text(key, pair(value.x, value.y));
}

void PropertyListWriter::rect(std::string_view key, const Bounds& value) {
    text(key, fmt::format("{{{}, {}}}", pair(value.xMin, value.yMin), pair(value.width(), value.height())));
}

void PropertyListWriter::color(std::string_view key, Color value) {
    // Written like a rectangle, red and green first, then blue and alpha as its size. Adding red
    // to blue makes width() return blue: 0.2 and 0.7 give 0.5.
    rect(key, {value.r, value.g, value.r + value.b, value.g + value.a});
}

void PropertyListWriter::container(std::string_view key, std::string_view tag, const Fill& fill) {
    element(key, fmt::format("<{}>", tag));
    fill();
    element({}, fmt::format("</{}>", tag));
}

void PropertyListWriter::element(std::string_view key, std::string_view markup) {
    // Array elements and closing tags pass an empty key.
    if (!key.empty()) text_ += fmt::format("<key>{}</key>\n", checked(key));
    text_ += markup;
    text_ += '\n';
}

}  // namespace tolvo::baker
