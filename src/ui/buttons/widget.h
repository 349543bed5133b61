#pragma once

#include "foundation/registries/timer_manager.h"
#include "ui/buttons/ui.h"

// Short forms for the common buttons, of any ButtonType. A callback or an over picture may be empty.
namespace tolvo::ui {

/// It shrinks to 0.95 under a finger.
ButtonView& newEasyButton(Group& parent, const std::string& defaultImage, const std::string& over,
                          ButtonHandler onPress, ButtonHandler onRelease, ButtonType type = ButtonType::Plain);
/// The same from lists of pictures. What `extra` sets holds over the rest.
ButtonView& newEasyGroupButton(Group& parent, std::vector<ImageEntry> defaultList, std::vector<ImageEntry> overList,
                               ButtonHandler onPress, ButtonHandler onRelease, ButtonOptions extra = {});

/// An easy button whose over picture is, unless given, its default one.
ButtonView& newNormalButton(Group& parent, const std::string& defaultImage, const std::string& over,
                            ButtonHandler onPress, ButtonHandler onRelease, ButtonType type = ButtonType::Plain);
/// One whose over picture has "_hover" before its extension.
ButtonView& newHoverButton(Group& parent, const std::string& defaultImage, ButtonHandler onPress,
                           ButtonHandler onRelease, ButtonType type = ButtonType::Plain);
/// A normal button that breathes.
ButtonView& newBreathableButton(TimerManager& timerMgr, Group& parent, const std::string& defaultImage,
                                const std::string& over, ButtonHandler onPress, ButtonHandler onRelease,
                                ButtonType type = ButtonType::Plain);

/// Asks twice: a release shows `confirmImage` for 4.5 seconds, and a release on that calls `onConfirm`.
SwitchButton& newNeedToConfirmButton(TimerManager& timerMgr, Group& parent, const std::string& firstImage,
                                     const std::string& confirmImage, ButtonHandler onConfirm,
                                     ButtonType type = ButtonType::Plain);

/// The handler of a button that keeps its touches, and acts as it is released.
ButtonHandler whenReleased(Callback action);

/// The sound of a press, as a handler.
void playTap(const ButtonEvent& event);
/// The handler of a button that sounds as it is pressed and acts as it is released. The action may be empty.
ButtonHandler onTap(Callback action);

/// The button on the top-right corner of a popup's frame, `inset` of its own size inside that corner.
ButtonView& addCloseButton(Group& parent, const Bounds& frame, const std::string& picture, double inset,
                           ButtonHandler onEvent);

/// Gives the object the scale of the next step of a breath, from 0.9 to 1.1. A breath takes 72 calls, whichever
/// objects they are for.
void createBreatheEffect(DisplayObject& object);

}  // namespace tolvo::ui
