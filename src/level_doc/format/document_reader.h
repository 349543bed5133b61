#pragma once

#include "level_doc/format/node_info.h"

// Turns property lists into the values that nodes are made from. Whatever they hold, nothing here throws.
namespace tolvo::level_doc {

/// Nothing for a text that is not a level file of this game.
std::optional<LevelInfo> readLevel(std::string_view text);

/// Its sprites and animations are marked as belonging to `documentName`.
SpriteDocumentInfo readSpriteDocument(std::string_view text, const std::string& documentName);

}  // namespace tolvo::level_doc
