/*
 * Turns the lines of the track list into one flat list of pieces, kept in the order of the lines.
 * A block line can yield several pieces, the others one each or, for `grounds`, none. The grounds
 * are state carried from line to line, so a `grounds` line must come before the blocks that use
 * it.
 */
#include "tools/baker/track/catalogue.h"

namespace tolvo::baker {
namespace {

using Kind = TrackPiece::Kind;

/// A block that a child can move goes by its bare number, and has a hint.
void addBlocks(const Line& line, const std::vector<std::string>& grounds, std::vector<TrackPiece>& pieces) {
    line.allowOptions({"size", "top", "bottom", "look", "colour", "friction", "density", "clearance"});
    const int number = line.integer(1);
    const std::string& label = line.word(2);
    // With the default looks and the grounds "grass" and "snow", block 3 gives kuai-3,
    // props-hint-3, kuai-3-grass and kuai-3-snow.
    for (const std::string& look : split(line.option("look", "toy,grounds"), ',')) {
        if (look == "grounds") {
            for (const std::string& ground : grounds) {
                pieces.push_back({Kind::Block, fmt::format("kuai-{}-{}", number, ground), label, ground, line});
            }
        } else {
            // The name leaves out the look, so names stay distinct only with one look besides
            // `grounds`.
            pieces.push_back({Kind::Block, fmt::format("kuai-{}", number), label, look, line});
            pieces.push_back({Kind::Hint, fmt::format("props-hint-{}", number), label, "hint", line});
        }
    }
}

}  // namespace

std::vector<TrackPiece> trackPieces(Content& content) {
    std::vector<TrackPiece> pieces;
    std::vector<std::string> grounds;
    for (const Line& line : content.lines("shipping/track_pieces.txt")) {
        if (line.keyword() == "grounds") {
            // Replaces the earlier grounds rather than adding to them.
            grounds.assign(line.words.begin() + 1, line.words.end());
        } else if (line.keyword() == "block") {
            addBlocks(line, grounds, pieces);
        } else if (line.keyword() == "prop") {
            pieces.push_back({Kind::Prop, line.word(1), line.word(2), {}, line});
        } else {
            line.require(line.keyword() == "scenery", "expected grounds, block, prop or scenery");
            pieces.push_back({Kind::Scenery, line.option("as", "props-" + line.word(1)), line.word(1), {}, line});
        }
    }
    return pieces;
}

}  // namespace tolvo::baker
