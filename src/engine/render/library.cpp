/*
 * Hands out shared textures, fonts and effects, so that objects naming the same thing need not
 * load or define it again. Textures are held weakly and go with their last user, while fonts and
 * effects stay as long as the library does. A picture goes from its bytes through the PNG check
 * into a texture, which is then remembered under its file.
 */
#include "engine/render/library.h"

#include "engine/files/files.h"
#include "engine/texture/font.h"
#include "engine/texture/png.h"
#include "engine/texture/png_texture.h"

namespace tolvo {

namespace {

// The kernel takes 13 by 13 samples: at a size of 8, `x` from -6 to 6 gives offsets of -4 to 4
// texels. The order of the parameters matters, since the sizes are read from `params.xz` and the
// sigmas from `params.yw`.
EffectDefinition gaussianBlur() {
    return {.name = "gaussian_blur",
            .parameters = {{"horizontalSize", 8, 0},
                           {"horizontalSigma", 128, 0.01},
                           {"verticalSize", 8, 0},
                           {"verticalSigma", 128, 0.01}},
            .fragmentKernel = R"(
                vec4 fragmentKernel(vec2 uv) {
                    const int reach = 6;
                    vec4 sum = vec4(0.0);
                    float weights = 0.0;
                    for (int y = -reach; y <= reach; ++y) {
                        for (int x = -reach; x <= reach; ++x) {
                            vec2 offset = vec2(x, y) * params.xz / float(2 * reach);
                            vec2 sigmas = offset / params.yw;
                            float weight = exp(-0.5 * dot(sigmas, sigmas));
                            sum += weight * paint(uv + offset * texelSize.xy);
                            weights += weight;
                        }
                    }
                    return sum / weights;
                })"};
}

}  // namespace

Library::Library() {
    defineEffect(std::string(kGaussianBlur), gaussianBlur());
}

TexturePtr Library::texture(const FilePath& file) {
    const auto known = textures_.find(file);
    std::shared_ptr<PngTexture> texture = known == textures_.end() ? nullptr : known->second.lock();
    const bool isResource = file.base == BaseDir::Resources;
    // A live resource is returned without reading its file. Other files are read again at each
    // call, and their texture is shared only while the bytes are the same.
    if (texture && isResource) return texture;

    std::string bytes = files().readRequired(file);
    if (texture && texture->bytes() == bytes) return texture;

    // A checksum finds damage to the game's own pictures. The others may have come from anywhere.
    const std::optional<Size> size = checkPng(bytes);
    require(size && (isResource || decodePng(bytes)), "the picture {} is damaged", file.name);

    texture = std::make_shared<PngTexture>(std::move(bytes), *size, file);
    // Swept before the new entry goes in, so that the map does not fill up with pictures nobody
    // uses.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
    textures_[file] = texture;
    return texture;
}

void Library::forgetUnpacked() {
    for (const auto& [file, known] : textures_) {
        if (const auto texture = known.lock()) texture->forgetLevels();
    }
}

std::shared_ptr<const Font> Library::font(const FilePath& file) {
    auto& font = fonts_[file];
    // If the constructor of `Font` throws, the empty entry stays behind and the next call tries
    // again.
    if (!font) font = std::make_shared<Font>(file);
    return font;
}

void Library::defineEffect(const std::string& fullName, EffectDefinition definition) {
    // The first definition of a name stays: `try_emplace` leaves an existing entry as it is.
    effects_.try_emplace(fullName, std::make_shared<EffectDefinition>(std::move(definition)));
}

std::shared_ptr<const EffectDefinition> Library::effect(std::string_view fullName) const {
    const auto found = effects_.find(fullName);
    require(found != effects_.end(), "no effect is called \"{}\"", fullName);
    return found->second;
}

}  // namespace tolvo
