/*
 * Builds common buttons by filling in options and handing them to the general makers. The short
 * forms rest on each other: a breathable button is a normal one with a timer, and normal and hover
 * buttons are easy ones with a chosen over picture. Separate press and release callbacks are
 * joined by byPhase into the single onEvent handler that a view takes. All breathing objects share
 * one step counter, kept in ButtonState.
 */
#include "ui/buttons/widget.h"

#include "ui/components/button_state.h"
#include "ui/sound/sound_manager.h"

namespace tolvo::ui {
namespace {

constexpr double kEasyScale = 0.95;
constexpr double kConfirmMs = 4500;
constexpr double kBreathTickMs = 20;
constexpr int kStepsPerBreath = 72;
constexpr double kBreathDepth = 0.1;

ButtonOptions easyOptions(ButtonType type, const std::string& defaultImage, ButtonHandler onEvent) {
    return {.type = type, .defaultImage = defaultImage, .overScale = kEasyScale, .onEvent = std::move(onEvent)};
}

}  // namespace

ButtonView& newEasyButton(Group& parent, const std::string& defaultImage, const std::string& over,
                          ButtonHandler onPress, ButtonHandler onRelease, ButtonType type) {
    ButtonOptions options = easyOptions(type, defaultImage, byPhase(std::move(onPress), std::move(onRelease)));
    options.over = over;
    return newButton(parent, std::move(options));
}

ButtonView& newEasyGroupButton(Group& parent, std::vector<ImageEntry> defaultList, std::vector<ImageEntry> overList,
                               ButtonHandler onPress, ButtonHandler onRelease, ButtonOptions extra) {
    // Each argument fills only a gap in extra. If extra has an overScale of 1.1 and nothing else,
    // the 1.1 stays and the lists and callbacks come from the arguments; if it has an onEvent,
    // both onPress and onRelease are dropped.
    if (extra.defaultList.empty()) extra.defaultList = std::move(defaultList);
    if (extra.overList.empty()) extra.overList = std::move(overList);
    if (!extra.overScale) extra.overScale = kEasyScale;
    if (!extra.onEvent) extra.onEvent = byPhase(std::move(onPress), std::move(onRelease));
    return newGroupButton(parent, std::move(extra));
}

ButtonView& newNormalButton(Group& parent, const std::string& defaultImage, const std::string& over,
                            ButtonHandler onPress, ButtonHandler onRelease, ButtonType type) {
    return newEasyButton(parent, defaultImage, over.empty() ? defaultImage : over, std::move(onPress),
                         std::move(onRelease), type);
}

ButtonView& newHoverButton(Group& parent, const std::string& defaultImage, ButtonHandler onPress,
                           ButtonHandler onRelease, ButtonType type) {
    // The last dot is the one that counts: "play.v2.png" gives "play.v2_hover.png".
    const std::size_t dot = defaultImage.rfind('.');
    require(dot != std::string::npos, "the picture \"{}\" has no extension", defaultImage);
    const std::string hover = std::string(defaultImage).insert(dot, "_hover");
    return newEasyButton(parent, defaultImage, hover, std::move(onPress), std::move(onRelease), type);
}

ButtonView& newBreathableButton(TimerManager& timerMgr, Group& parent, const std::string& defaultImage,
                                const std::string& over, ButtonHandler onPress, ButtonHandler onRelease,
                                ButtonType type) {
    ButtonView& button = newNormalButton(parent, defaultImage, over, std::move(onPress), std::move(onRelease), type);
    // The callback holds the button by reference, so it must not run after the button is gone; the
    // button is therefore passed along as the timer's owner.
    timerMgr.setInterval(button, kBreathTickMs, [&button] { createBreatheEffect(button); });
    return button;
}

SwitchButton& newNeedToConfirmButton(TimerManager& timerMgr, Group& parent, const std::string& firstImage,
                                     const std::string& confirmImage, ButtonHandler onConfirm, ButtonType type) {
    // The switch does not exist yet when its members' options are written, so the handler finds it
    // as the parent of the released button. The cast holds only while this handler is used on a
    // direct member of a SwitchButton. By the time it runs, autoSwitch has already brought up the
    // second member, and the timeout takes that back; if the first is shown again by then,
    // switchBack does nothing.
    const auto fallBackLater = [registry = Handle(timerMgr)](const ButtonEvent& event) {
        auto& control = static_cast<SwitchButton&>(*event.target.parent());
        registry->setTimeout(control, kConfirmMs, [&control] { control.switchBack(); });
    };
    return newSwitchButton(parent,
                           {.members = {easyOptions(type, firstImage, byPhase(playTap, fallBackLater)),
                                        easyOptions(type, confirmImage, byPhase(playTap, std::move(onConfirm)))},
                            .swicthMode = true});
}

ButtonHandler whenReleased(Callback action) {
    return [action = std::move(action)](const ButtonEvent& event) {
        if (event.phase == ButtonPhase::Release) action();
    };
}

void playTap(const ButtonEvent&) {
    SoundManager().tap();
}

ButtonHandler onTap(Callback action) {
    return byPhase(playTap, [action = std::move(action)](const ButtonEvent&) {
        if (action) action();
    });
}

ButtonView& addCloseButton(Group& parent, const Bounds& frame, const std::string& picture, double inset,
                           ButtonHandler onEvent) {
    ButtonView& button =
        newButton(parent, {.defaultImage = picture, .overScale = kEasyScale, .onEvent = std::move(onEvent)});
    // A button of 80 by 60 with an inset of 0.5 is placed 40 left of the frame's right edge and 30
    // below its top.
    const Size shift = button.size() * inset;
    button.name = "close";
    button.setPosition({frame.xMax - shift.width, frame.yMin + shift.height});
    return button;
}

void createBreatheEffect(DisplayObject& object) {
    // The reference writes the step back to the shared state. Step 18 gives a scale of 1.1, step
    // 54 gives 0.9, and step 72 wraps to 0 and a scale of 1. At one call every 20 ms a breath
    // lasts 1.44 seconds; with two objects breathing, each gets every other step and its breath
    // takes half as long.
    int& step = ButtonState::get().breathStep;
    step = (step + 1) % kStepsPerBreath;
    object.setScale(1 + kBreathDepth * std::sin(2 * std::numbers::pi * step / kStepsPerBreath));
}

}  // namespace tolvo::ui
