/*
 * Turns a list of craft figures into bake jobs. The list is first gathered into blocks, each a
 * figure line with the part and sheet lines after it; then one job is added for the figure and one
 * for each of its sheets. A figure's job cuts the parts, writes their variants as separate
 * pictures and collects thumbnails and shadows into two frame sheets, while a sheet's job renders
 * the material itself. Sheet lines are parsed in both places, because a block keeps the raw lines.
 */
#include "tools/baker/craft/craft_jobs.h"

#include <nlohmann/json.hpp>

#include "tools/baker/art/svg.h"
#include "tools/baker/craft/craft_figure.h"
#include "tools/baker/craft/silhouette.h"

namespace tolvo::baker {
namespace {

/// Sheets are large and plain: half a pixel a unit is plenty.
constexpr double kSheetDensity = 0.5;
constexpr double kShadowDensity = 0.25;
constexpr int kSheetShadowBlur = 6;
constexpr double kSheetShadowAlpha = 0.3;

/// A figure's line and the lines of its parts and sheets that follow it.
struct FigureBlock {
    Line figure;
    std::vector<Line> parts;
    std::vector<Line> sheets;

    // Joins the lines into the text that addCraftJobs hands over with the figure's job, so an edit
    // to any of them changes it. Parts go before sheets whatever their order in the list, so
    // moving a sheet line between two part lines leaves the text the same.
    std::string recipe() const {
        std::string text = figure.text;
        for (const auto* lines : {&parts, &sheets}) {
            for (const Line& line : *lines) text += "\n" + line.text;
        }
        return text;
    }
};

MaterialSheet sheetOf(const Line& line) {
    // A fourth word can only be "plate", so once this check has passed the word count alone
    // decides isPlate below.
    line.require(line.words.size() == 3 || (line.words.size() == 4 && line.word(3) == "plate"),
                 "expected: sheet NAME DRAWING color=RRGGBB fruit=RRGGBBAA at=X,Y [turn=DEGREES] [plate]");
    line.allowOptions({"color", "fruit", "at", "turn"});
    const std::string colour = line.option("color");
    const std::string fruit = line.option("fruit");
    line.require(colour.size() == 6 && fruit.size() == 8, "a sheet's colour has 6 digits and its fruit colour 8");
    return {.place = line,
            .name = line.word(1),
            .drawing = line.word(2),
            .colour = colour,
            .fruit = fruit,
            .at = line.toPoint(line.option("at")),
            .turn = line.number("turn", 0),
            .isPlate = line.words.size() == 4};
}

// The result is larger than the shape by `grow` on each side, which gives the blur room to fade
// out. blurredCoverage lays out its values with the same width and height, so one index serves
// both. The silhouette needs no margin because only its coverage is read, not its distances.
Picture softShadow(const Picture& shape, int grow, int blur, double alpha) {
    const Silhouette silhouette(shape, 0);
    const std::vector<double> soft = silhouette.blurredCoverage(grow, blur);
    Picture shadow(shape.width() + 2 * grow, shape.height() + 2 * grow);
    const auto pixels = shadow.pixels();
    // The coverage scales the opacity: at an alpha of 0.3 a half covered pixel gets 0.15, stored
    // as 38 of 255.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = premultiplied(0xff2f3547U, soft[i] * alpha);
    return shadow;
}

void bakeFigure(Job& job, const FigureBlock& block) {
    const std::string key = block.figure.word(1);
    // The role is what follows the last slash: "animal/fox" gives "fox". readBlocks has made sure
    // that there is a slash.
    const std::string role = key.substr(key.rfind('/') + 1);
    const std::vector<CraftPart> parts = cutCraftParts(job, block.figure.word(2), block.parts);
    const std::string shape = "spine/shape/" + key + "/";
    const std::string extras = "spine/shape_ext/" + key + "/";
    const std::string sprites = "spine/shape_sprites/" + key + "/";

    job.writeJson(shape + "export/skeleton.json", craftSkeleton(parts));
    std::vector<std::pair<std::string, Picture>> thumbs;
    std::vector<std::pair<std::string, Picture>> shadows;
    for (const CraftPart& part : parts) {
        const PartVariants variants = variantsOf(part);
        const Size layout = part.layoutSize();
        const Size full = part.full.size();
        const Size edge = variants.edge.size();
        const std::string file = part.name + ".png";
        writePng(job, shape + "images/" + file, variants.small, layout);
        writePng(job, shape + "images_hd/" + file, part.full, full);
        writePng(job, extras + "masks/" + file, variants.mask, full);
        writePng(job, extras + "outlines/" + file, variants.outline, layout);
        writePng(job, extras + "outlines2/" + file, variants.edge, edge);
        writePng(job, extras + "outline_masks/" + file, variants.trackMask, variants.trackMask.size());
        // Thumbnail and shadow are each cropped to their own bounds, so the two frames of one part
        // may differ in size.
        thumbs.emplace_back(part.name, part.full.cropped(part.full.bounds()));
        shadows.emplace_back(part.name, variants.shadow.cropped(variants.shadow.bounds()));
        // Only the part that the figure's `path` option names gets an outline file, with its
        // cutting ring as a list of x and y.
        if (block.figure.option("path") == part.name) {
            auto points = nlohmann::json::array();
            for (const Vec2 point : cuttingRing(part)) points.push_back({{"x", point.x}, {"y", point.y}});
            job.writeJson(shape + "export/" + part.name + ".outline", points);
        }
    }
    // The frame sheets need the pictures of all parts, so they are written after the loop.
    writeFrameSheet(job, sprites + "thumb/" + role, thumbs);
    writeFrameSheet(job, sprites + "shadows/" + role, shadows);

    std::vector<MaterialSheet> sheets;
    for (const Line& line : block.sheets) sheets.push_back(sheetOf(line));
    // This path holds the role without the type, unlike the folders above, so a role should belong
    // to one figure only.
    job.writeJson("spine/shape/material/export/" + role + ".json", materialLayout(sheets));
    for (const MaterialSheet& sheet : sheets) {
        const Picture paper = Svg(job, sheet.drawing).render(kSheetSize * kShadowDensity);
        // The margin is given in sheet units and the blur works on pixels of the reduced
        // rendering. At a density of 0.25 a margin of 40 units becomes 10 pixels; the cast drops
        // any fraction. The size passed below stays in sheet units.
        const int margin = static_cast<int>(kSheetShadowMargin * kShadowDensity);
        writePng(job, extras + "material_shadows/" + sheet.name + ".png",
                 softShadow(paper, margin, kSheetShadowBlur, kSheetShadowAlpha),
                 Size{kSheetSize.width + 2 * kSheetShadowMargin, kSheetSize.height + 2 * kSheetShadowMargin});
    }
}

void bakeSheet(Job& job, const MaterialSheet& sheet) {
    // The drawing is rendered at half density but written with the full sheet size as its layout
    // size.
    const Picture paper = Svg(job, sheet.drawing).render(kSheetSize * kSheetDensity);
    writePng(job, "spine/shape/material/images/" + sheet.name + ".png", paper, kSheetSize);
    if (!sheet.isPlate) return;
    // The round plate that a sheet becomes when it spins: a disc as large as the sheet.
    Picture disc(paper.size());
    const double radius = disc.width() / 2.0;
    const auto pixels = disc.pixels();
    for (int y = 0; y < disc.height(); ++y) {
        for (int x = 0; x < disc.width(); ++x) {
            const double away = std::hypot(x + 0.5 - radius, y + 0.5 - disc.height() / 2.0);
            // The edge fades over the last pixel inside the radius: a centre 0.25 pixels inside
            // gives a share of 0.25 and a grey of 64, one at or beyond the radius is black. Both
            // colours are opaque, so the mask lies in the brightness and not in the alpha.
            pixels[y * disc.width() + x] = mixed(0xff000000U, 0xffffffffU, std::clamp(radius - away, 0.0, 1.0));
        }
    }
    // All plates share this one file name; the disc depends on nothing but the pixel size of the
    // rendered sheet.
    writePng(job, "spine/shape/material/images/plate_mask.png", disc, kSheetSize);
}

std::vector<FigureBlock> readBlocks(Baker& baker, const std::string& list) {
    std::vector<FigureBlock> blocks;
    for (const Line& line : baker.lines(list)) {
        if (line.keyword() == "figure") {
            line.require(line.words.size() == 3, "expected: figure TYPE/ROLE DRAWING [path=PART]");
            line.require(line.word(1).find('/') != std::string::npos, "a craft figure is a type and a role");
            line.allowOptions({"path"});
            blocks.push_back({.figure = line});
            continue;
        }
        // Without an open block, blocks.back() below would be undefined.
        line.require(!blocks.empty(), "a part or a sheet follows its figure");
        if (line.keyword() == "part") {
            blocks.back().parts.push_back(line);
        } else {
            line.require(line.keyword() == "sheet", "unknown keyword '{}'", line.keyword());
            blocks.back().sheets.push_back(line);
        }
    }
    return blocks;
}

}  // namespace

void addCraftJobs(Baker& baker, const std::string& list) {
    for (const FigureBlock& block : readBlocks(baker, list)) {
        // The blocks live only until this function returns, so the job captures its own copy.
        baker.add(block.figure, block.figure.word(1), block.recipe(), [block](Job& job) { bakeFigure(job, block); });
        for (const Line& line : block.sheets) {
            // Parsing here gives the job its name and also reports a malformed sheet line while
            // the jobs are still being added.
            const MaterialSheet sheet = sheetOf(line);
            baker.add(line, "sheet " + sheet.name, [sheet](Job& job) { bakeSheet(job, sheet); });
        }
    }
}

}  // namespace tolvo::baker
