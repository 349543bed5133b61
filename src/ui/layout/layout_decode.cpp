/*
 * Reads a layout file into a tree of layers, taking part of each layer's settings from its name.
 * Layers and groups are decoded by two functions that call each other, down to the innermost
 * group. The settings are parsed before the position, which needs their anchors. On the way out an
 * error gains the name of each layer around it and at last that of the file.
 */
#include "ui/layout/layout_decode.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/files/json.h"
#include "engine/files/numbers.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/text/string_ext.h"

namespace tolvo::ui {
namespace {

using Settings = std::map<std::string, std::string>;

/// Each piece's first two words that have just one "=" between them.
Settings splitSettings(std::string_view layerName) {
    // A piece without such a pair, like "start", is left out, and a key that comes twice keeps its
    // last value.
    Settings settings;
    for (const std::string& piece : string_ext::split(layerName, ";")) {
        const std::vector<std::string> words = string_ext::split(piece, "=");
        const auto key = std::ranges::adjacent_find(words, [](auto& a, auto& b) { return !a.empty() && !b.empty(); });
        if (key != words.end()) settings[*key] = *std::next(key);
    }
    return settings;
}

double offsetOf(const std::string& text) {
    const std::optional<double> offset = text.empty() ? 0 : parseNumber(text);
    require(offset.has_value(), "the offset \"{}\" is no number", text);
    return *offset;
}

Vec2 anchored(Vec2 position, std::string_view anchor, Size content) {
    const auto has = [anchor](char edge) { return anchor.find(edge) != std::string_view::npos; };
    // Artwork positions count from the content's edges, so an anchor swaps the content's edge for
    // the screen's. With a content width of 1000 and a screen edge R of 1200, x 950 becomes 1150,
    // still 50 from the right.
    if (has('L')) position.x += screen().L;
    if (has('R')) position.x += screen().R - content.width;
    if (has('T')) position.y += screen().T;
    if (has('B')) position.y += screen().B - content.height;
    return position;
}

double numberOf(const Json& object, std::string_view key) {
    const std::optional<double> number = json::number(object, key);
    require(number.has_value(), "\"{}\" is no number", key);
    return *number;
}

std::vector<PsdLayer> decodeLayers(const Json& parent, std::string_view listKey, Size content);

PsdLayer decodeLayer(const Json& source, Size content) {
    PsdLayer layer{.name = json::text(source, "name").value_or(""),
                   .key = json::text(source, "key").value_or(""),
                   .type = json::text(source, "type").value_or(""),
                   .isGroup = json::boolean(source, "isGroup").value_or(false)};
    try {
        // Parsed inside the `try`, so that a bad setting is reported with the layer's name. Layers
        // marked "load=0" are decoded as well, and their mistakes also throw.
        layer.setting = LayerSetting::parse(layer.name);
        if (layer.isGroup) {
            // A group reads no position or size of its own; its children carry theirs in the same
            // coordinates as layers outside it.
            if (layer.key.empty()) layer.key = layer.name;
            layer.children = decodeLayers(source, "children", content);
        } else {
            require(!layer.key.empty(), "it has no key");
            layer.position = anchored({numberOf(source, "x"), numberOf(source, "y")}, layer.setting.anchor, content);
            layer.size = {numberOf(source, "width"), numberOf(source, "height")};
        }
    } catch (const Error& error) {
        throwError("layer \"{}\": {}", layer.name, error.what());
    }
    return layer;
}

std::vector<PsdLayer> decodeLayers(const Json& parent, std::string_view listKey, Size content) {
    const auto sources = json::list(parent, listKey);
    require(sources.has_value(), "\"{}\" is no list", listKey);
    // The highest order comes first and so lies at the back. Equal orders keep their sequence in
    // the file, and a missing one counts as 0. The pointers need `sources` to outlive this map.
    std::multimap<double, const Json*, std::greater<>> backToFront;
    for (const Json& source : *sources) backToFront.emplace(json::number(source, "order").value_or(0), &source);

    std::vector<PsdLayer> layers;
    for (const auto& [order, source] : backToFront) layers.push_back(decodeLayer(*source, content));
    return layers;
}

}  // namespace

LayerSetting LayerSetting::parse(std::string_view layerName) {
    // Not const, because looking up a missing key with `[]` adds it as empty text. That is why
    // `load` is compared with "0" and the other flags with "1": a key left out gives the default.
    Settings values = splitSettings(layerName);
    LayerSetting setting{.load = values["load"] != "0",
                         .hide = values["hide"] == "1",
                         .placeholder = values["placeholder"] == "1",
                         .hit = values["hit"] == "1",
                         .bkg = values["bkg"] == "1",
                         .flipX = values["flipX"] == "1",
                         .offset = {offsetOf(values["offsetX"]), offsetOf(values["offsetY"])}};
    for (const std::string& edge : string_ext::split(values["anchor"], ",")) {
        // Only single letters count: "l,b" becomes "LB", while "LB" without a comma is ignored.
        if (edge.size() == 1) setting.anchor += static_cast<char>(std::toupper(static_cast<unsigned char>(edge[0])));
    }
    if (!values["button"].empty()) setting.button = values["button"];
    if (!values["rect"].empty()) setting.rect = hexColor(values["rect"]);
    if (!values["ext"].empty()) setting.ext = values["ext"];
    if (const std::string& ref = values["ref"]; !ref.empty()) {
        const std::vector<std::string> parts = string_ext::split(ref, ",");
        require(parts.size() == 2, "the reference \"{}\" is not a layout and a picture", ref);
        // "shop.psd,coin" gives the layout "shop" and the picture "coin". Without ".psd" the whole
        // first part is kept.
        setting.refLayout = parts[0].substr(0, parts[0].rfind(".psd"));
        setting.refImage = parts[1];
    }
    return setting;
}

PsdLayout decodeLayout(const FilePath& file) {
    // Outside the `try`, so a failure to load is passed on without the prefix added below.
    const Json document = json::load(file);
    try {
        const Size content{numberOf(document, "contentWidth"), numberOf(document, "contentHeight")};
        return {content, decodeLayers(document, "layout", content)};
    } catch (const Error& error) {
        throwError("{}: {}", file.name, error.what());
    }
}

}  // namespace tolvo::ui
