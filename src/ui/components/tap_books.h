#pragma once

#include <map>

#include "engine/core/owner.h"
#include "engine/core/service.h"
#include "engine/input/touch_event.h"

namespace tolvo::ui {

enum class TapState { Down, Cancelled };

/// The fingers that went down on a Tap. A list that takes such a finger's focus hears its lift in the Tap's stead,
/// and passes the news on here.
class TapBooks : public Owner, public Service<TapBooks> {
public:
    TapBooks();

    /// A finger has an entry until it lifts.
    std::map<TouchId, TapState> eidDictionary;
    /// Each finger's Began. It outlasts a lift that was heard, for the Tap to judge, but not one that was missed.
    std::map<TouchId, TouchEvent> eidUpdate;

    void noteLift(TouchId finger) { eidDictionary.erase(finger); }

private:
    void forget(TouchId finger);
};

}  // namespace tolvo::ui
