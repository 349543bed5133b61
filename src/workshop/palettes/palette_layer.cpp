/*
 * Builds a layer from a JSON layout: the records are read, each becomes a card at its position,
 * and the finished row is centred and scaled. Plain and coloured palettes share one loader, where
 * a flag decides on the sheet, the first name and the least size of a card. The layer keeps
 * handles to its cards, through which a change of colour reaches them.
 */
#include "workshop/palettes/palette_layer.h"

#include <nlohmann/json.hpp>

#include "car/catalogue/piece_name.h"
#include "engine/files/json.h"
#include "foundation/config/assets.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"

namespace tolvo::workshop {
namespace {

constexpr std::string_view kFirstColor = "yellow";

struct CardRecord {
    std::string key;
    Vec2 position;
    Size size;
};

std::vector<CardRecord> readCards(std::string_view key) {
    const FilePath file{fmt::format("{}/layout/{}.json", ASSETS.root, key)};
    const Json document = json::load(file);
    const std::span<const Json> groups = json::items(document, "layout");
    require(!groups.empty(), "{} has no cards", file.name);
    std::vector<CardRecord> cards;
    // Only the first group is read, so cards in a second one would not appear.
    for (const Json& card : json::items(groups.front(), "children")) {
        // A missing number counts as 0, so an incomplete record does not stop the reading here.
        const auto number = [&card](const char* field) { return json::number(card, field).value_or(0); };
        cards.push_back(
            {json::text(card, "key").value_or(""), {number("x"), number("y")}, {number("width"), number("height")}});
    }
    return cards;
}

PaletteLayer& loadLayer(Group& parent, std::string_view key, std::string_view group, double scale, bool hasColors) {
    auto& layer = parent.add<PaletteLayer>();
    for (const CardRecord& record : readCards(key)) {
        // The closure has its own copies, since the card draws with it again long after the record
        // is gone.
        const auto makeFace = [group = std::string(group), size = record.size, hasColors](Group& card,
                                                                                          const std::string& name) {
            // The sheet follows the name that the card has at the time, by its third part: "red"
            // in "blocks/normal" gives "blocks/normal/red". A name with fewer than three parts
            // makes at() throw.
            const std::string sheet = hasColors ? group + "/" + car::config::getBlockInfo(name).at(2) : group;
            Image().createSingleImageFromSheet(card, name, image("/sprite/" + sheet + ".png")).setSize(size);
        };
        PaletteCard& card = hasColors ? layer.addCard(car::config::withColor(record.key, kFirstColor), makeFace,
                                                      PaletteCard::kLeastBrickSide)
                                      : layer.addCard(record.key, makeFace, PaletteCard::kLeastSide);
        card.setPosition(record.position);
        // The lock is looked up by the layout's key, not by the yellow name that a coloured card
        // has by now.
        card.markIfLocked(record.key);
    }
    layer.finish(scale);
    return layer;
}

}  // namespace

void PaletteLayer::finish(double scale) {
    // This has to follow the last card, as the centre depends on all of them.
    display::centeringDisplayGroup(*this);
    setScale(scale);
}

void PaletteLayer::setVisible(std::string_view color) const {
    for (const Handle<PaletteCard>& card : cards_) card->setColor(color);
}

PaletteLayer& loadOtherFromPSD(Group& parent, std::string_view key, std::string_view group, double scale) {
    return loadLayer(parent, key, group, scale, false);
}

PaletteLayer& loadBlocksFromPSD(Group& parent, std::string_view key, std::string_view group, double scale) {
    return loadLayer(parent, key, group, scale, true);
}

}  // namespace tolvo::workshop
