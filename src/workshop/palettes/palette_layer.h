#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "workshop/palettes/palette_card.h"

namespace tolvo::workshop {

/// The row of cards that a palette's list scrolls.
class PaletteLayer : public Group {
public:
    template <std::derived_from<PaletteCard> Card = PaletteCard, typename... Args>
    Card& addCard(Args&&... args) {
        Card& card = add<Card>(std::forward<Args>(args)...);
        cards_.emplace_back(card);
        return card;
    }
    const std::vector<Handle<PaletteCard>>& cards() const { return cards_; }

    /// Scales the layer, and moves the cards so that they are centred on its origin.
    void finish(double scale);
    /// For a layer of pieces that come in colours: shows them in this one.
    void setVisible(std::string_view color) const;

private:
    std::vector<Handle<PaletteCard>> cards_;
};

/// The layer of the layout `key`, with its pictures from the sheet `group`.
PaletteLayer& loadOtherFromPSD(Group& parent, std::string_view key, std::string_view group, double scale);
/// The same for pieces in colours, where `group` is a folder with a sheet for each. A sheet is loaded as its colour
/// is first shown; the layer starts in yellow.
PaletteLayer& loadBlocksFromPSD(Group& parent, std::string_view key, std::string_view group, double scale);

}  // namespace tolvo::workshop
