#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/effect.h"
#include "engine/texture/texture.h"

namespace tolvo {

class Font;
class PngTexture;

/// What objects share by name: the textures in use, the fonts and the effects. It needs no OpenGL.
class Library {
public:
    Library();

    TexturePtr texture(const FilePath& file);
    /// Takes every file's picture off the graphics card, until it is next drawn.
    void forgetUnpacked();
    std::shared_ptr<const Font> font(const FilePath& file);

    void defineEffect(const std::string& fullName, EffectDefinition definition);
    bool hasEffect(std::string_view fullName) const { return effects_.contains(fullName); }
    /// Throws for an unknown name.
    std::shared_ptr<const EffectDefinition> effect(std::string_view fullName) const;

private:
    std::map<FilePath, std::weak_ptr<PngTexture>> textures_;
    std::map<FilePath, std::shared_ptr<const Font>> fonts_;
    std::map<std::string, std::shared_ptr<const EffectDefinition>, std::less<>> effects_;
};

}  // namespace tolvo
