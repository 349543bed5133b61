/*
 * Sorts the ghosts of a template into groups of one piece name and turns each group that has an
 * icon into a card. classify fixes both orders: that of the ghosts in a card, and that of the
 * cards in the row. The searches of a CourseCard rely on the first, as they give the first match
 * in items.
 */
#include "workshop/course/course_card.h"

#include <algorithm>
#include <map>

#include "car/catalogue/config.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::workshop {
namespace {

/// A card's height on the car counts for a thousand times as much as its place along it.
constexpr double kAcrossWeight = 0.1;
constexpr double kUpWeight = 100;

using Ghosts = std::vector<Ghost*>;

void makeIcon(Group& card, const std::string& pieceName) {
    car::config::createBlockIcon2(card, pieceName);
}

// makeIcon drops the result, so a trial icon is made here and taken out again to learn whether
// there is one.
bool hasIcon(Group& scratch, const std::string& pieceName) {
    car::Piece* icon = car::config::createBlockIcon2(scratch, pieceName);
    removeObject(icon);
    return icon != nullptr;
}

template <typename Predicate>
Ghost* firstOf(const Ghosts& ghosts, Predicate matches) {
    const auto found = std::ranges::find_if(ghosts, matches);
    return found == ghosts.end() ? nullptr : *found;
}

// The kind decides first, and then the place. A brick 2 units higher but 500 further left still
// comes later, with 200 against 50.
std::pair<int, double> cardOrder(const Ghosts& ghosts) {
    const car::Piece& piece = ghosts.front()->piece;
    const int kind = piece.isWheel() ? 3 : piece.isSticker() ? 2 : piece.name.starts_with("blocks") ? 0 : 1;
    return {kind, (piece.x() - screen().L) * kAcrossWeight + (screen().B - piece.y()) * kUpWeight};
}

std::vector<Ghosts> classify(std::span<Ghost* const> ghosts) {
    std::map<std::string, Ghosts> byName;
    for (Ghost* ghost : ghosts) byName[ghost->piece.name].push_back(ghost);
    std::vector<Ghosts> cards;
    for (auto& [name, same] : byName) {
        std::ranges::sort(same, {}, [](const Ghost* ghost) { return std::pair(-ghost->piece.y(), ghost->piece.x()); });
        cards.push_back(std::move(same));
    }
    // The map gives the groups by name, and a stable sort keeps that order for equal keys.
    std::ranges::stable_sort(cards, {}, cardOrder);
    return cards;
}

}  // namespace

CourseCard::CourseCard(Ghosts ghosts)
    : PaletteCard(ghosts.front()->piece.name, makeIcon, kLeastBrickSide), items(std::move(ghosts)) {}

Ghost* CourseCard::firstFree() const {
    return firstOf(items, [](const Ghost* ghost) { return !ghost->isUsed; });
}

Ghost* CourseCard::firstUncovered() const {
    return firstOf(items, [](const Ghost* ghost) { return !ghost->isFitOK(); });
}

Ghost* CourseCard::firstFitting(const car::Piece& piece) const {
    return firstOf(items, [&piece](const Ghost* ghost) { return ghost->fits(piece); });
}

PaletteLayer& loadBlocksByGroup(Group& parent, std::span<Ghost* const> ghosts) {
    auto& layer = parent.add<PaletteLayer>();
    double left = 0;
    for (Ghosts& same : classify(ghosts)) {
        if (!hasIcon(layer, same.front()->piece.name)) continue;
        auto& card = layer.addCard<CourseCard>(std::move(same));
        // x is the card's middle: widths of 100 and 60 with an interval of 20 give 50 and 150.
        card.setX(left + card.width() / 2);
        left += card.width() + car::config::courseInterval;
    }
    layer.finish(screen().IPAD_PRO);
    return layer;
}

}  // namespace tolvo::workshop
