/*
 * Keeps one event for each name in a map and routes handlers and emissions to it. Registering
 * makes a missing entry, while asking, emitting and clearing only look names up and so add none.
 */
#include "foundation/registries/signal.h"

namespace tolvo {

Connection Signals::registerHandler(const std::string& name, Handler handler, const std::optional<Lifetime>& subject) {
    // Without a subject the handler is bound to this registry's own lifetime.
    return signals_[name].listen(subject.value_or(lifetime()), std::move(handler));
}

// The wrapper needs its own connection, which exists only after registration, so both share a slot
// that is filled afterwards. It disconnects before the call, so a handler that emits the same name
// again is not run twice.
Connection Signals::registerOnce(const std::string& name, Handler handler) {
    const auto connection = std::make_shared<Connection>();
    *connection = registerHandler(name, [connection, handler = std::move(handler)](const SignalData& data) {
        connection->disconnect();
        handler(data);
    });
    return *connection;
}

bool Signals::hasRegistered(const std::string& name) const {
    const auto found = signals_.find(name);
    return found != signals_.end() && !found->second.empty();
}

void Signals::emit(const std::string& name, const SignalData& data) {
    const auto found = signals_.find(name);
    if (isAlive() && found != signals_.end()) found->second.emit(data);
}

void Signals::emit_pattern(const Pattern& matches, const SignalData& data) {
    // A handler may register names meanwhile: inserting into a map keeps the iteration valid, and
    // a new matching name that sorts later is reached in this same pass.
    for (const auto& [name, signal] : signals_) {
        if (matches(name)) emit(name, data);
    }
}

void Signals::clear_name(const std::string& name) {
    if (const auto found = signals_.find(name); found != signals_.end()) found->second.clear();
}

void Signals::clear_pattern(const Pattern& matches) {
    for (auto& [name, signal] : signals_) {
        if (matches(name)) signal.clear();
    }
}

void Signals::clear_all() {
    for (auto& [name, signal] : signals_) signal.clear();
}

}  // namespace tolvo
