#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/files/file_path.h"
#include "figures/components/custom_data.h"

namespace tolvo::figures {

struct ComponentPart {
    /// The name of its attachment, and of its picture.
    std::string name;
    std::string slotName;
    CustomData customData;
    /// Its centre, with y down.
    Vec2 position;
    Size size;
};

/// The parts of a piece that is made of several pictures, read from its "export/psd.json".
class PsdJsonImporter {
public:
    /// Throws an Error that names a missing or damaged export.
    explicit PsdJsonImporter(FilePath jsonFile);

    /// The shipped component of that name, or nothing. A name from a car document comes in here and nowhere else.
    static std::optional<PsdJsonImporter> shippedComponent(std::string_view name);

    const FilePath& jsonFile() const { return jsonFile_; }
    /// Ends in "/".
    const std::string& imagesDir() const { return imagesDir_; }
    /// Back to front.
    const std::vector<ComponentPart>& attachments() const { return attachments_; }
    const CustomData& rootConfig() const { return rootConfig_; }

    void eachAttachment(const std::function<void(const FilePath& image, const ComponentPart&)>& visit) const;

    /// The part's setting, or else the whole export's. "material" may be written "m".
    std::optional<CustomValue> getConfigValue(std::string_view key, const CustomData& part) const;
    /// The same, when it spells a number.
    std::optional<double> getConfigNumber(std::string_view key, const CustomData& part) const;

private:
    FilePath jsonFile_;
    std::string imagesDir_;
    std::vector<ComponentPart> attachments_;
    CustomData rootConfig_;
};

}  // namespace tolvo::figures
