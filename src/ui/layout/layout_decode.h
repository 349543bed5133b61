#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/files/file_path.h"

namespace tolvo::ui {

/// What a layer's name says of it, in pieces such as "start;button=1;anchor=L,B".
struct LayerSetting {
    /// The screen edges that the layer keeps its distance to, of "LRTB".
    std::string anchor;
    bool load = true;
    bool hide = false;
    /// Any value makes the layer a button; "1" is one that may sound.
    std::optional<std::string> button;
    /// An empty group stands in for the picture.
    bool placeholder = false;
    /// A plain rectangle does, and with `hit` it takes touches while hidden.
    std::optional<Color> rect;
    bool hit = false;
    /// It covers the screen.
    bool bkg = false;
    std::string ext = "png";
    /// The picture is another layout's. Both are empty, or neither.
    std::string refLayout;
    std::string refImage;
    bool flipX = false;
    Vec2 offset;

    /// Throws for a value that cannot be what its key asks for.
    static LayerSetting parse(std::string_view layerName);
};

/// One layer of a piece of artwork, or a group of them.
struct PsdLayer {
    /// As the artist wrote it, settings and all.
    std::string name;
    /// What the code finds it by. A group without one has its `name` here.
    std::string key;
    /// The base name of its picture.
    std::string type;
    /// Its centre, with its anchors applied.
    Vec2 position;
    Size size;
    LayerSetting setting;
    bool isGroup = false;
    /// From back to front.
    std::vector<PsdLayer> children;
};

struct PsdLayout {
    Size contentSize;
    /// From back to front.
    std::vector<PsdLayer> layout;
};

/// Reads a layout for this screen. Throws an Error that names the file, and the layer at fault.
PsdLayout decodeLayout(const FilePath& file);

}  // namespace tolvo::ui
