#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "tools/baker/core/fingerprint.h"

namespace tolvo::baker {

/// A baked file.
struct Output {
    std::string path;  ///< relative to assets/
    Size listed;       ///< its row in the image-size table; empty for a file without one
};

/// What one job read and wrote when it last ran.
struct JobRecord {
    Fingerprint recipe = 0;  ///< of the job's recipe and the code that ran it
    std::map<std::string, Fingerprint> inputs;
    std::vector<Output> outputs;
};

/// A family's records by job name.
using Ledger = std::map<std::string, JobRecord>;

/// A missing or damaged ledger is empty, which bakes the family afresh.
Ledger loadLedger(const std::string& buildFolder, const std::string& family);
void saveLedger(const std::string& buildFolder, const std::string& family, const Ledger& ledger);

/// Once all families are baked: writes the image-size table and removes the assets that none of them claims.
void finishAssets(const std::string& buildFolder, const std::vector<std::string>& families);

}  // namespace tolvo::baker
