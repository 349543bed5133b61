#pragma once

#include <nlohmann/json_fwd.hpp>

#include "tools/baker/core/content.h"
#include "tools/baker/core/ledger.h"

namespace tolvo::baker {

/// A running job's way to its files. Whatever it reads here becomes an input, whose change runs the job again.
/// Output paths are relative to assets/.
class Job : public Content {
public:
    Job(std::string contentFolder, std::string assetsFolder)
        : Content(std::move(contentFolder)), assetsFolder_(std::move(assetsFolder)) {}

    /// A picture with a `listed` size gets a row in the image-size table.
    void write(const std::string& path, std::string_view bytes, Size listed = {});
    void writeJson(const std::string& path, const nlohmann::json& document);

    const std::vector<Output>& outputs() const { return outputs_; }

private:
    std::string assetsFolder_;
    std::vector<Output> outputs_;
};

}  // namespace tolvo::baker
