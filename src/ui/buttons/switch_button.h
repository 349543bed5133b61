#pragma once

#include <vector>

#include "ui/buttons/button_view.h"

namespace tolvo::ui {

struct SwitchOptions {
    std::vector<ButtonOptions> members;
    /// A member that `switchToNext` shows pops in.
    bool swicthMode = false;
    /// A release on any member but the last shows the next, before the member's own `onEvent` hears of it.
    bool autoSwitch = true;
};

/// Buttons stacked in one place and shown one at a time, the first at first. For a toggle, let the second
/// member's release call `switchBack`.
class SwitchButton : public Group {
public:
    explicit SwitchButton(SwitchOptions options);

    /// The member that is shown, from 0.
    int curIdx() const { return curIdx_; }
    /// Throws for an index that the switch lacks.
    ButtonView& member(int index) const;

    /// Neither goes past the end.
    void switchToNext();
    /// It also cancels a press on either member.
    void switchBack();
    void setDefault(int index);
    void setTouchable(bool isTouchable) const;

private:
    std::vector<Handle<ButtonView>> members_;
    bool popsIn_;
    int curIdx_ = 0;
};

}  // namespace tolvo::ui
