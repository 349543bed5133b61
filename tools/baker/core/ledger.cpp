/*
 * Keeps each family's record of its last bake as JSON, and settles the assets folder from all
 * these records together. A ledger that lacks a field fails to convert and loads as empty, just
 * like a missing one. `finishAssets` learns who made what from the saved ledgers alone, so they
 * must be saved before it runs.
 */
#include "tools/baker/core/ledger.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "tools/disk/disk.h"

namespace tolvo {

// The library finds these conversions through the namespace of the type, so Size has its own here,
// outside `baker`.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Size, width, height)

namespace baker {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Output, path, listed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, recipe, inputs, outputs)

namespace {

namespace fs = std::filesystem;

constexpr const char* kImageTable = "image_info.json";

std::string ledgerPath(const std::string& buildFolder, const std::string& family) {
    return fmt::format("{}/baker/{}.json", buildFolder, family);
}

/// The font is put there by the build, and the service settings by whoever deploys the game.
bool isForeign(const std::string& path) {
    return path.starts_with("fonts/") || path == "service.json";
}

void removeUnclaimed(const fs::path& assets, const std::map<std::string, std::string>& makers) {
    // The whole tree is listed first, because removing entries during the walk could upset the
    // iterator.
    const std::vector<fs::path> found(fs::recursive_directory_iterator(assets), {});
    // Backwards, a folder comes after what it holds.
    for (auto entry = found.rbegin(); entry != found.rend(); ++entry) {
        const std::string path = entry->lexically_relative(assets);
        if (fs::is_directory(*entry) ? fs::is_empty(*entry) : !makers.contains(path) && !isForeign(path)) {
            fs::remove(*entry);
        }
    }
}

}  // namespace

Ledger loadLedger(const std::string& buildFolder, const std::string& family) {
    try {
        // A missing ledger becomes an empty text, which fails to parse and ends in the same catch.
        return nlohmann::json::parse(disk::read(ledgerPath(buildFolder, family)).value_or("")).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void saveLedger(const std::string& buildFolder, const std::string& family, const Ledger& ledger) {
    disk::replace(ledgerPath(buildFolder, family), nlohmann::json(ledger).dump());
}

// A family left out of `families` has no claims here, so its assets are removed.
void finishAssets(const std::string& buildFolder, const std::vector<std::string>& families) {
    // Claiming the table up front refuses a job that writes the same path, and spares the table
    // from removal.
    std::map<std::string, std::string> makers{{kImageTable, "the baker"}};
    auto table = nlohmann::json::object();
    for (const std::string& family : families) {
        for (const auto& [job, record] : loadLedger(buildFolder, family)) {
            for (const auto& [path, listed] : record.outputs) {
                const std::string maker = fmt::format("'{}' of {}", job, family);
                // An earlier claim stays in the map, so `first` names the other maker in the
                // message.
                const auto [first, isNew] = makers.emplace(path, maker);
                require(isNew, "assets/{} is made by both {} and {}", path, first->second, maker);
                if (listed != Size{}) table["assets/" + path] = {std::lround(listed.width), std::lround(listed.height)};
            }
        }
    }
    const fs::path assets = fs::path(buildFolder) / "assets";
    disk::replace(assets / kImageTable, table.dump());
    removeUnclaimed(assets, makers);
}

}  // namespace baker
}  // namespace tolvo
