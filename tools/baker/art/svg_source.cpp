/*
 * Flattens an SVG and the files it refers to into a single XML document. Each text has its
 * variables filled in, is parsed, and is then walked to prefix ids and make references local. A
 * reference to another file loads that file in the same way, recursively, before the walk goes on.
 * The copies gather in a side document and move into the root's `defs` at the end, when the ids
 * are all known and the wanted ones can be checked.
 */
#include "tools/baker/art/svg_source.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include <pugixml.hpp>

namespace tolvo::baker {
namespace {

// Keeps text made only of whitespace, which pugixml drops by default though it can separate words
// in a drawing.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

/// Gathers a drawing and the files it refers to into one document. The ids of a copied file get its path as a
/// prefix, so that two files may use the same id.
class Expander {
public:
    Expander(Content& content, const Variables& variables)
        : content_(content), variables_(variables), colours_(namedColours(content)) {}

    // The outer file has an empty prefix, so its ids stay as written and can still be looked up
    // after expansion.
    std::string expand(const std::string& file, std::string_view text) {
        pugi::xml_document document;
        pugi::xml_node root = load(document, {file}, text);
        if (!root.attribute("font-family")) root.append_attribute("font-family") = "Quicksand";
        if (!root.attribute("font-weight")) root.append_attribute("font-weight") = "bold";
        // Added after the walk: the copies were linked in their own load, and a second walk would
        // resolve their references again.
        pugi::xml_node definitions = root.append_child("defs");
        for (const pugi::xml_node& copy : copies_) definitions.append_copy(copy);
        // Checked last, because a reference may come before the element that it names.
        for (const auto& [id, place] : wanted_) place.require(ids_.contains(id), "nothing has the id '{}'", id);
        std::ostringstream out;
        document.save(out, "", pugi::format_raw);
        return std::move(out).str();
    }

private:
    struct Source {
        std::string file;
        std::string prefix;
        std::string text;

        Place placeAt(std::ptrdiff_t offset) const {
            return {file, 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'))};
        }
    };

    pugi::xml_node load(pugi::xml_document& document, Source source, std::string_view text) {
        source.text = substitute(source.file, text, variables_, colours_);
        const pugi::xml_parse_result parsed = document.load_string(source.text.c_str(), kParseOptions);
        source.placeAt(parsed.offset).require(parsed, "{}", parsed.description());
        link(document.document_element(), source);
        return document.document_element();
    }

    void link(pugi::xml_node element, const Source& source) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            std::string value = attribute.value();
            if (name == "id") {
                value.insert(0, source.prefix);
                ids_.insert(value);
            } else if (name.ends_with("href")) {
                value = resolve(value, source, element);
            } else if (value.starts_with("url(") && value.ends_with(')')) {
                // Strips `url(` and the closing bracket: `url(#a)` has 7 characters, and 2 of them
                // from position 4 are `#a`.
                value = "url(" + resolve(value.substr(4, value.size() - 5), source, element) + ")";
            }
            attribute = value.c_str();
        }
        for (const pugi::xml_node& child : element.children()) link(child, source);
    }

    // In cars/a.svg, `../parts/b.svg#rim` finds parts/b.svg, whose prefix is `parts-b.svg-`, and
    // becomes `#parts-b.svg-rim`. Without a file part, the id gets the prefix of the file it
    // stands in.
    std::string resolve(const std::string& reference, const Source& source, pugi::xml_node element) {
        const Place place = source.placeAt(element.offset_debug());
        const auto parts = split(reference, '#');
        std::string id = source.prefix;
        if (!parts[0].empty()) {
            const std::string file = (std::filesystem::path(source.file).parent_path() / parts[0]).lexically_normal();
            place.require(content_.exists(file), "there is no content/{}", file);
            id = copyIn(file);
        }
        if (parts.size() > 1) id += parts[1];
        // Keeps the first place that asked for an id, and the error is reported there.
        wanted_.emplace(id, place);
        return "#" + id;
    }

    /// Gives the file's prefix, which is also the id of its whole drawing.
    std::string copyIn(const std::string& file) {
        std::string prefix = file + "-";
        std::ranges::replace(prefix, '/', '-');
        // The prefix is entered before the file is loaded, so a second reference reuses the copy,
        // and files that refer to each other do not recurse without end.
        if (!ids_.insert(prefix).second) return prefix;
        pugi::xml_document document;
        pugi::xml_node root = load(document, {file, prefix}, content_.read(file));
        // A nested `svg` would set up a viewport of its own, while a group draws in the
        // coordinates of whatever uses it.
        root.set_name("g");
        root.remove_attribute("id");
        root.append_attribute("id") = prefix.c_str();
        copies_.append_copy(root);
        return prefix;
    }

    Content& content_;
    const Variables& variables_;
    Variables colours_;
    pugi::xml_document copies_;
    std::set<std::string> ids_;
    std::map<std::string, Place> wanted_;
};

}  // namespace

std::string expandSvg(Content& content, const std::string& file, std::string_view text, const Variables& variables) {
    return Expander(content, variables).expand(file, text);
}

}  // namespace tolvo::baker
