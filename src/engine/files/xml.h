#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_path.h"

namespace tolvo {

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes;  ///< In document order.
    std::vector<XmlElement> children;      ///< In document order.
    std::string text;                      ///< The first run of text in it, without the white space around it.

    std::optional<std::string_view> attribute(std::string_view attributeName) const;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

/// The root element. Throws an Error that names `fileName` when the text is damaged.
XmlElement parseXml(std::string_view text, std::string_view fileName);

/// The root element of a file. Throws an Error that names the file when it is missing or damaged.
XmlElement loadXml(const FilePath& path);

}  // namespace tolvo
