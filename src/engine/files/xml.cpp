/*
 * Parses with pugixml and copies the elements into a tree of `XmlElement` that owns its strings,
 * so nothing refers to the pugixml document once `parseXml` returns. Comments and other nodes that
 * are not elements are left out. `loadXml` only adds the reading of the file.
 */
#include "engine/files/xml.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/files/files.h"

namespace tolvo {
namespace {

/// Keeps the recursion over a hostile document within the stack.
constexpr int kMaxDepth = 128;

XmlElement convert(const pugi::xml_node& node, int depth, std::string_view fileName) {
    // The root counts as 1, so 128 levels pass and an element at the 129th throws before its
    // children are visited.
    require(depth <= kMaxDepth, "\"{}\" is nested too deeply", fileName);
    XmlElement element{.name = node.name(), .text = node.child_value()};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(convert(child, depth + 1, fileName));
    }
    return element;
}

}  // namespace

// The view points into this element and must not outlive it. An attribute that is present but
// empty gives an empty view, not nothing.
std::optional<std::string_view> XmlElement::attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    if (found == attributes.end()) return std::nullopt;
    return found->value;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement parseXml(std::string_view text, std::string_view fileName) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throwError("\"{}\" is not XML: {} in line {}", fileName, result.description(), line);
    }
    return convert(document.document_element(), 1, fileName);
}

XmlElement loadXml(const FilePath& path) {
    return parseXml(files().readRequired(path), path.name);
}

}  // namespace tolvo
