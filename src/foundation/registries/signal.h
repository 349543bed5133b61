#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/display/display_object.h"

namespace tolvo {

using SignalValue = std::variant<bool, double, std::string>;
using SignalExtension = std::map<std::string, SignalValue>;

/// What a signal carries.
struct SignalData {
    Handle<DisplayObject> target;
    /// The further properties of the level script that sent it.
    SignalExtension extension;
};

/// One owner's signals whose names are known only at run time, such as those of level scripts. A signal that
/// the code itself names is a plain Event member.
class Signals : public Owner {
public:
    using Handler = std::function<void(const SignalData&)>;
    using Pattern = std::function<bool(const std::string& name)>;

    using Owner::Owner;

    /// The handler stays until it is disconnected, its name is cleared or `subject` ends.
    Connection registerHandler(const std::string& name, Handler handler, const std::optional<Lifetime>& subject = {});
    Connection registerOnce(const std::string& name, Handler handler);
    bool hasRegistered(const std::string& name) const;

    void emit(const std::string& name, const SignalData& data = {});
    void emit_pattern(const Pattern& matches, const SignalData& data = {});

    void clear_name(const std::string& name);
    void clear_pattern(const Pattern& matches);
    void clear_all();

private:
    /// An entry is emptied but never erased, so that a handler may clear the signal it is called by.
    std::map<std::string, Event<const SignalData&>> signals_;
};

}  // namespace tolvo
