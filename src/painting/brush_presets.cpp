/*
 * Keeps a fixed table of brush recipes and builds one on request. A row pairs a lookup key with a
 * function, which runs only once a search has found its key. The rows lean on layered helpers: the
 * plain tip gives the shared shape, a longer form adds turning and fading, and patterns add
 * overall opacity, least size and preview. The list of names is derived from the same table, so a
 * new row is all that a new brush needs.
 */
#include "painting/brush_presets.h"

#include <algorithm>
#include <array>
#include <string>

namespace tolvo::brushes {
namespace {

constexpr std::string_view kFolder = "assets/images/brushes/";

BrushFills fills(std::initializer_list<std::string_view> files) {
    BrushFills paths;
    for (const std::string_view file : files) paths.push_back(std::string(kFolder) + std::string(file));
    return paths;
}

/// What every preset shares: a hard, round, unturned tip.
BrushPreset tip(std::string_view name, double size, double spacing, BrushFills fillPaint) {
    // These fields must stay in the order in which `BrushPreset` declares them. Those not named
    // here, such as the turning and fading of Chalk, keep that struct's own defaults.
    return {.name = std::string(name),
            .size = size,
            .hardness = 1,
            .roundness = 1,
            .angle = 0,
            .spacing = spacing,
            .fillPaint = std::move(fillPaint)};
}

/// A tip whose stamps turn and fade as given.
BrushPreset tip(std::string_view name, double size, double spacing, std::optional<bool> randomDirection,
                std::optional<bool> trackDirection, bool alphaChange, double alphaValue, BrushFills fillPaint) {
    // An empty direction is not the same as false: `brush03` passes `{}` for `trackDirection` and
    // leaves it open, while `brush01` turns it off.
    BrushPreset preset = tip(name, size, spacing, std::move(fillPaint));
    preset.randomDirection = randomDirection;
    preset.trackDirection = trackDirection;
    preset.alphaChange = alphaChange;
    preset.alphaValue = alphaValue;
    return preset;
}

/// The large stamps of patterns, whose strokes land at one opacity.
BrushPreset pattern(std::string_view name, double size, double spacing, bool randomDirection, bool trackDirection,
                    double alphaValue, double totalAlpha, double minimalSize, BrushFills fillPaint) {
    // The last three numbers are all doubles and easy to swap: for `brush_circles`, 0.9 is
    // `alphaValue`, 0.6 `totalAlpha` and 100 `minimalSize`.
    BrushPreset preset =
        tip(name, size, spacing, randomDirection, trackDirection, true, alphaValue, std::move(fillPaint));
    preset.totalAlpha = totalAlpha;
    preset.minimalSize = minimalSize;
    preset.previewType = BrushPreview::Dot;
    return preset;
}

// The key need not match the name inside the preset: `brush02` and `brush09` both make one called
// fur, with spacings of 0.1 and 0.2.
struct Entry {
    std::string_view name;
    // A function and not a finished preset, because memory that a preset's strings allocate could
    // not outlive compile-time evaluation. The lambdas capture nothing, which lets them convert to
    // this pointer.
    BrushPreset (*make)();
};

// Row order is the order of `presetNames`. Keys must stay unique: the search stops at the first
// match, so a later duplicate would be listed but never made.
constexpr std::array kEntries{
    Entry{"brush01", [] { return tip("brush01", 40, 0.25, true, false, true, 0.9, fills({"brush_crayon.png"})); }},
    Entry{"brush02", [] { return tip("fur", 80, 0.1, true, false, true, 0.5, fills({"brush09.png"})); }},
    Entry{"brush03", [] { return tip("Sampled Tip", 58, 0.17, true, {}, false, 1, fills({"brush03.png"})); }},
    Entry{"brush04", [] { return tip("Sampled Tip 75", 75, 0.05, fills({"brush04.png"})); }},
    Entry{"brush05",
          [] { return tip("Dry Brush Tip Light Flow", 66, 0.05, true, {}, false, 1, fills({"brush05.png"})); }},
    Entry{"brush06", [] { return tip("ps1", 50, 0.1, true, false, true, 0.8, fills({"ps1.png"})); }},
    Entry{"brush07", [] { return tip("Arrow", 104, 0.1, fills({"brush07.png"})); }},
    Entry{"brush08", [] { return tip("Dot Vertical 4", 40, 0.025, fills({"brush08.png"})); }},
    Entry{"brush09", [] { return tip("fur", 80, 0.2, true, false, true, 0.5, fills({"brush09.png"})); }},
    Entry{"brush10", [] { return tip("Chain", 100, 0.73, false, true, false, 1, fills({"brush10.png"})); }},
    Entry{"brush11", [] { return tip("Chalk", 64, 0.02, fills({"brush11.png"})); }},
    Entry{"brush12", [] { return tip("dot", 144, 1, true, false, true, 0.8, fills({"brush12.png"})); }},
    Entry{"brush13",
          [] {
              BrushPreset star = tip("star", 144, 0.8, true, false, true, 0.8, fills({"brush13.png"}));
              // Set here and not through `pattern`, which would also set `totalAlpha`; the star
              // leaves that at its default.
              star.minimalSize = 60;
              star.previewType = BrushPreview::Dot;
              return star;
          }},
    Entry{"brush34", [] { return tip("brush34", 52, 0.04, false, false, true, 0.9, fills({"ps34.png"})); }},
    Entry{"brushArrow", [] { return tip("Arrow", 84, 1, fills({"brushArrow.png"})); }},
    Entry{"brushCrayon", [] { return tip("Crayon", 36, 0.2, fills({"brushCrayon.png"})); }},
    Entry{"brushCut", [] { return tip("Cut", 10, 0.08, false, false, false, 1, fills({"brushEraser.png"})); }},
    Entry{"brushEraser", [] { return tip("Eraser", 60, 0.045, false, false, false, 1, fills({"brushEraser.png"})); }},
    Entry{"brush_3lines",
          [] { return pattern("3lines", 250, 0.004, false, true, 0.9, 0.9, 10, fills({"brush_3lines.png"})); }},
    Entry{"brush_circles",
          [] {
              return pattern(
                  "stars1", 250, 0.5, true, false, 0.9, 0.6, 100,
                  fills({"brush_circles.png", "brush_circles1.png", "brush_circles2.png", "brush_circles4.png"}));
          }},
    Entry{"brush_dots",
          [] {
              return pattern("dots", 250, 1, true, false, 0.9, 0.9, 100, fills({"brush_dots.png", "brush_dots1.png"}));
          }},
    Entry{"brush_hearts",
          [] {
              return pattern("hearts", 250, 1, false, false, 1, 0.99, 100,
                             fills({"brush_hearts.png", "brush_hearts1.png"}));
          }},
    Entry{"brush_stars1",
          [] {
              return pattern("stars1", 250, 1, true, false, 0.9, 0.9, 100,
                             fills({"brush_stars.png", "brush_stars1.png"}));
          }},
    Entry{"brush_stars2",
          [] {
              return pattern("stars2", 200, 1, true, false, 0.9, 0.9, 100,
                             fills({"brush_stars20.png", "brush_stars21.png"}));
          }},
    Entry{"default",
          [] {
              // No fill: the soft circle, tinted with the brush's colour.
              BrushPreset soft = tip("default", 60, 0.09, false, false, false, 1, BrushFills{});
              soft.totalAlpha = 0.92;
              return soft;
          }},
    Entry{"ps1", [] { return tip("ps1", 50, 0.5, true, false, true, 1, fills({"ps1.png"})); }},
    Entry{"ps18", [] { return tip("ps16", 50, 0.1, true, false, true, 0.7, fills({"ps18.png"})); }},
    Entry{"ps20", [] { return tip("ps20", 50, 0.2, true, false, true, 0.9, fills({"ps20.png"})); }},
    Entry{"ps25", [] { return tip("ps25", 50, 0.2, false, true, true, 0.7, fills({"ps25.png"})); }},
    Entry{"ps55", [] { return tip("ps55", 50, 0.8, false, true, true, 1, fills({"ps55.png"})); }},
};

// Copies the keys index for index at compile time. The size comes from `kEntries`, so the two
// cannot drift apart.
constexpr auto kNames = [] {
    std::array<std::string_view, kEntries.size()> names{};
    for (std::size_t i = 0; i < kEntries.size(); ++i) names[i] = kEntries[i].name;
    return names;
}();

}  // namespace

// The span and the texts behind it have static storage, so callers may hold on to them.
std::span<const std::string_view> presetNames() {
    return kNames;
}

// Compares keys exactly, case included. "Chalk" finds nothing, for instance, as that is a preset's
// name and its key is `brush11`.
std::optional<BrushPreset> preset(std::string_view name) {
    const auto* found = std::ranges::find(kEntries, name, &Entry::name);
    if (found == kEntries.end()) return std::nullopt;
    return found->make();
}

}  // namespace tolvo::brushes
