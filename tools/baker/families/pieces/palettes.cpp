/*
 * Packs the cards of each palette and colour into a sprite sheet, and lays out a palette's cards
 * in a row. Pieces are first grouped by palette line and colour, and each group becomes one job.
 * That job scales the pieces to cards, packs their frames, draws the sheet with its table, and
 * writes the layout if the colour calls for it. Card sizes are screen units throughout; only the
 * sheet's frames are in pixels.
 */
#include "tools/baker/families/pieces/palettes.h"

#include <algorithm>
#include <numeric>

#include <nlohmann/json.hpp>

#include "tools/baker/pieces/piece_art.h"

namespace tolvo::baker {
namespace {

/// Sheet pixels for each unit of a card on screen. The workshop loads all 28 sheets as it opens.
constexpr double kSheetDensity = 0.4;
// In pixels. Frames that would pass it start a new shelf, while the height grows as needed.
constexpr double kSheetWidth = 1024;
/// Keeps neighbouring frames apart in the smaller mipmaps.
constexpr double kFramePadding = 4;

/// A line of shipping/palettes.txt. Its sizes are units on screen, where the workshop has scaled the cards by `zoom`.
struct Palette {
    // The line's keyword isn't kept here: addPalettes matches it with a piece's palette.
    explicit Palette(const Line& line)
        : key(line.word(1)),
          sheet(line.word(2)),
          scale(line.number("scale", 1)),
          zoom(line.number("zoom", 1)),
          gap(line.number("gap", 0)),
          largest(line.toSize(line.option("largest"))) {
        line.allowOptions({"scale", "zoom", "gap", "largest"});
    }

    // The scale applies unless the card would outgrow `largest`, and the proportions stay. With
    // scale 0.5 and largest 100x80, a 300x100 piece takes the smallest of 0.5, 0.33 and 0.8, and
    // becomes about 100x33.
    Size cardSize(Size piece) const {
        return piece * std::min({scale, largest.width / piece.width, largest.height / piece.height});
    }

    std::string key;
    std::string sheet;
    double scale;
    double zoom;
    double gap;
    Size largest;
};

struct Card {
    std::string name;
    PieceArt art;
    Size size;
};

/// Puts the cards' frames on shelves, tallest first. Gives the frames in the cards' order.
std::vector<Bounds> packFrames(const std::vector<Card>& cards) {
    std::vector<std::size_t> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not cards, so that each frame can be stored under its card's own index.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return cards[index].size.height; });

    std::vector<Bounds> frames(cards.size());
    Vec2 next{kFramePadding, kFramePadding};
    double bottom = 0;
    for (const std::size_t index : order) {
        // Whole sizes and a whole padding keep every frame on whole pixels. A card 250 units wide
        // takes 100 pixels: the first frame runs from 4 to 104, and the next starts at 108.
        const double width = std::round(cards[index].size.width * kSheetDensity);
        const double height = std::round(cards[index].size.height * kSheetDensity);
        if (next.x + width + kFramePadding > kSheetWidth) next = {kFramePadding, bottom + kFramePadding};
        frames[index] = {next.x, next.y, next.x + width, next.y + height};
        bottom = std::max(bottom, frames[index].yMax);
        next.x += width + kFramePadding;
    }
    return frames;
}

void writeSheet(Job& job, const std::string& path, const std::vector<Card>& cards) {
    const std::vector<Bounds> frames = packFrames(cards);
    Bounds used;
    // The first frame lies at (4, 4), so with its padding the used area starts at the origin.
    // Frame positions therefore hold on the sheet without a shift.
    for (const Bounds& frame : frames) used.include(frame.grown(kFramePadding));
    Picture sheet(used.size());
    auto table = nlohmann::json::array();
    auto numbers = nlohmann::json::object();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const Bounds& frame = frames[index];
        Picture picture(frame.size());
        cards[index].art.draw(picture, picture.bounds());
        sheet.draw(picture, frame);
        table.push_back({{"x", std::lround(frame.xMin)},
                         {"y", std::lround(frame.yMin)},
                         {"width", picture.width()},
                         {"height", picture.height()}});
        // Frame numbers start at 1 and follow the cards' order, wherever the packing has put them,
        // just as the table does.
        numbers[cards[index].name] = index + 1;
    }
    writePng(job, path + ".png", sheet);
    job.writeJson(
        path + ".json",
        {{"sheet", {{"frames", table}, {"sheetContentWidth", sheet.width()}, {"sheetContentHeight", sheet.height()}}},
         {"frameIndex", numbers}});
}

/// One row of cards, from left to right.
void writeLayout(Job& job, const Palette& palette, const std::vector<Card>& cards) {
    // Undoes the workshop's zoom: with a zoom of 0.5, a length of 120 on screen is written as 240.
    const auto unzoomed = [&](double length) { return std::lround(length / palette.zoom); };
    auto children = nlohmann::json::array();
    double left = 0;
    for (const Card& card : cards) {
        // Positions are centres: cards 100 and 60 wide with a gap of 20 lie at 50 and 150. The
        // size of `children` is read before the push, so three cards get the orders 3, 2 and 1.
        children.push_back({{"name", card.name},
                            {"key", card.name},
                            {"order", cards.size() - children.size()},
                            {"x", unzoomed(left + card.size.width / 2)},
                            {"y", unzoomed(palette.largest.height / 2)},
                            {"width", unzoomed(card.size.width)},
                            {"height", unzoomed(card.size.height)}});
        // The sum stays unrounded, so rounding errors don't build up along the row.
        left += card.size.width + palette.gap;
    }
    const nlohmann::json group{{"name", "cards"}, {"order", 1}, {"isGroup", true}, {"children", children}};
    job.writeJson(fmt::format("layout/{}.json", palette.key), {{"contentWidth", unzoomed(left)},
                                                               {"contentHeight", unzoomed(palette.largest.height)},
                                                               {"layout", nlohmann::json::array({group})}});
}

/// The layout names the white pieces of a palette that has colours.
void addSheet(Baker& baker, const Line& line, const std::string& colour, const std::vector<Piece>& pieces) {
    const Palette palette(line);
    const std::string path = "images/sprite/" + palette.sheet + (colour.empty() ? "" : "/" + colour);
    std::string recipe = line.text;
    for (const Piece& piece : pieces) recipe += piece.recipe();
    // The job holds copies of the palette and the pieces, as the originals here are gone once
    // addSheet returns.
    baker.add(line, path, recipe, [=](Job& job) {
        std::vector<Card> cards;
        for (const Piece& piece : pieces) {
            const PieceArt art(job, piece);
            cards.push_back({piece.name, art, palette.cardSize(art.size())});
        }
        writeSheet(job, path, cards);
        // The layout's path has no colour in it, so a sheet in red, say, must leave the file
        // alone.
        if (colour.empty() || colour == "white") writeLayout(job, palette, cards);
    });
}

}  // namespace

void addPalettes(Baker& baker, const std::vector<Piece>& pieces) {
    const std::vector<Line> palettes = baker.lines("shipping/palettes.txt");
    // The key holds the address of an element of `palettes`, which must therefore stay unchanged
    // as long as this map is in use. Members keep the order of `pieces`, which sets both the frame
    // numbers and the row.
    std::map<std::pair<const Line*, std::string>, std::vector<Piece>> sheets;
    for (const Piece& piece : pieces) {
        // Grey is the colour of old cars' windows, and is not on offer.
        if (piece.palette.empty() || piece.colour == "grey") continue;
        const auto palette = std::ranges::find(palettes, piece.palette, &Line::keyword);
        piece.line.require(palette != palettes.end(), "there is no palette '{}'", piece.palette);
        sheets[{&*palette, piece.colour}].push_back(piece);
    }
    for (const auto& [sheet, members] : sheets) addSheet(baker, *sheet.first, sheet.second, members);
}

}  // namespace tolvo::baker
