/*
 * Keeps an event's listeners in a list that is replaced, never changed, so a dispatch can walk its
 * snapshot while others are added or disconnected. Disconnecting only blanks the owner in the
 * slot; the dead slot is left out when add() or snapshot() next builds a list.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <iterator>

namespace tolvo {
namespace {

constexpr auto isLiving = [](const auto& slot) { return slot->owner.isAlive(); };

}  // namespace

bool Connection::isConnected() const {
    const auto slot = slot_.lock();
    return slot && isLiving(slot);
}

void Connection::disconnect() {
    if (const auto slot = slot_.lock()) slot->owner = {};
}

bool Listeners::empty() const {
    return count() == 0;
}

int Listeners::count() const {
    return list_ ? static_cast<int>(std::ranges::count_if(*list_, isLiving)) : 0;
}

std::vector<Connection> Listeners::connections() const {
    std::vector<Connection> all;
    for (const auto& slot : living()) all.push_back(Connection(slot));
    return all;
}

void Listeners::clear() {
    if (const auto list = std::exchange(list_, nullptr)) {
        // Blanking the owners also silences these listeners in a dispatch that still walks an
        // older snapshot.
        for (const auto& slot : *list) slot->owner = {};
    }
}

Connection Listeners::add(std::shared_ptr<Slot> slot) {
    List list = living();
    Connection connection(list.emplace_back(std::move(slot)));
    list_ = std::make_shared<const List>(std::move(list));
    return connection;
}

std::shared_ptr<const Listeners::List> Listeners::snapshot() {
    // Without a dead slot the same list is shared again, uncopied.
    if (list_ && !std::ranges::all_of(*list_, isLiving)) list_ = std::make_shared<const List>(living());
    return list_;
}

Listeners::List Listeners::living() const {
    List list;
    if (list_) std::ranges::copy_if(*list_, std::back_inserter(list), isLiving);
    return list;
}

}  // namespace tolvo
