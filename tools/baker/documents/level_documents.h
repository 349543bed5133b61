#pragma once

#include "level_doc/format/node_info.h"

// The texts of level documents, with every key that the game asks for.
namespace tolvo::baker {

/// A ".level" file.
std::string levelText(const level_doc::LevelInfo& level);

/// A ".sprites" file. Its sprites take their names, sheet and image from where they are listed.
std::string spriteDocumentText(const level_doc::SpriteDocumentInfo& document);

}  // namespace tolvo::baker
