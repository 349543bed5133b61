#pragma once

#include <string>
#include <string_view>

namespace tolvo {

struct AssetFolders {
    std::string_view root = "assets";
    std::string_view images = "assets/images";
    std::string_view audios = "assets/audios";
    /// The skeleton exports.
    std::string_view spine = "assets/spine";
};

inline constexpr AssetFolders ASSETS;

/// The resource name of a picture. Here and below, `path` begins with "/": "/scene/loading/loading.png".
inline std::string image(std::string_view path) {
    return std::string(ASSETS.images).append(path);
}

inline std::string sound(std::string_view path) {
    return std::string(ASSETS.audios).append(path);
}

inline std::string spine_assets(std::string_view path) {
    return std::string(ASSETS.spine).append(path);
}

}  // namespace tolvo
