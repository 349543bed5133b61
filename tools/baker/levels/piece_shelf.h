#pragma once

#include "tools/baker/track/catalogue.h"

namespace tolvo::baker {

/// The track's pieces by the names that level sources use. A lookup fails at the line that asks.
class PieceShelf {
public:
    explicit PieceShelf(Content& content) : content_(content), pieces_(trackPieces(content)) {}

    /// The block in that look or, with none or one that it lacks, as a child can move it.
    const TrackPiece& block(const Place& place, const std::string& label, const std::string& look = {}) const;
    /// A prop or a piece of scenery.
    const TrackPiece& thing(const Place& place, const std::string& label) const;
    const TrackPiece& hintOf(const Place& place, const TrackPiece& piece) const;
    const TrackPiece& named(const Place& place, const std::string& name) const;

    /// As a level file places it, which is at its icon scale.
    Size sizeOf(const TrackPiece& piece);

private:
    Content& content_;
    std::vector<TrackPiece> pieces_;
    std::map<std::string, Size> sizes_;
};

}  // namespace tolvo::baker
