#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "craft/spine_json.h"

namespace tolvo::craft {

/// A figure's or a material's layout, to look its pictures up by part name.
class CutLayout {
public:
    /// Throws an Error that names a missing or damaged export.
    explicit CutLayout(const std::string& path);

    /// In draw order.
    const std::vector<PartLayout>& images() const { return layout_.images; }
    const figures::SlotSettings& setting() const { return layout_.setting; }
    /// Of two records with one name, the later.
    const PartLayout* getInfoByUniqueName(std::string_view name) const;
    std::optional<std::string> getImageName(std::string_view name) const;

private:
    SkeletonLayout layout_;
    std::map<std::string, std::size_t, std::less<>> infoByName_;
};

}  // namespace tolvo::craft
