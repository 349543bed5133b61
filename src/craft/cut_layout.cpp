/*
 * Decodes a layout export once and indexes its records by name for lookup; an unknown name gives
 * null or an empty optional.
 */
#include "craft/cut_layout.h"

#include "foundation/log/logger.h"

namespace tolvo::craft {

CutLayout::CutLayout(const std::string& path) : layout_(spine_json::decode(path)) {
    debugLine("CutLayout.new " + path);
    // Positions in the list, unlike pointers, stay right when the layout is copied or moved.
    for (std::size_t i = 0; i < layout_.images.size(); ++i) infoByName_[layout_.images[i].name] = i;
}

const PartLayout* CutLayout::getInfoByUniqueName(std::string_view name) const {
    const auto found = infoByName_.find(name);
    return found == infoByName_.end() ? nullptr : &layout_.images[found->second];
}

std::optional<std::string> CutLayout::getImageName(std::string_view name) const {
    const PartLayout* info = getInfoByUniqueName(name);
    return info ? std::optional(info->imageName) : std::nullopt;
}

}  // namespace tolvo::craft
