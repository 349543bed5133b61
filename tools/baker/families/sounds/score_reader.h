#pragma once

#include <map>

#include "tools/baker/families/sounds/notation.h"

namespace tolvo::baker {

using Instruments = std::map<std::string, std::shared_ptr<const Instrument>>;

Instruments readInstruments(std::span<const Line> lines);

/// Reads a `sound` line and those under it.
Score readScore(const Block& sound, const Instruments& instruments);

}  // namespace tolvo::baker
