/*
 * Turns the touches on a button view into a pressed look, a sound and calls to its handlers. The
 * touch method sends each event one of two ways: tap mode, chosen by canMoved, never takes the
 * finger, while the normal mode takes focus and a hold in beginPress and gives both up in
 * endPress. The button last pressed is recorded on a container, and tap mode uses that record to
 * take the pressed look off the previous button.
 */
#include "ui/buttons/plain_button.h"

#include "engine/input/touches.h"
#include "foundation/touch/touch_record.h"
#include "ui/sound/sound_list.h"

namespace tolvo::ui {
namespace {

constexpr double kDefaultPressScale = 0.99;

struct ButtonMark : Owner {};

struct FocusChild : Owner {
    Handle<DisplayObject> child;
};

bool isMarked(const DisplayObject& object) {
    return object.attached<ButtonMark>() != nullptr;
}

}  // namespace

void markAsButton(DisplayObject& object) {
    object.attachOnce<ButtonMark>();
}

DisplayObject* focusChild(const DisplayObject& container) {
    const auto* focus = container.attached<FocusChild>();
    return focus ? focus->child.get() : nullptr;
}

void setFocusChild(DisplayObject& container, DisplayObject* child) {
    if (container.isAlive()) container.attachOnce<FocusChild>().child = child;
}

void resetFocusChild(DisplayObject& container) {
    const DisplayObject* child = focusChild(container);
    if (auto* button = child ? component::get<PlainButton>(*child) : nullptr) button->reset();
    setFocusChild(container, nullptr);
}

void PlainButton::enable() {
    // Dropping the old connection first means that a repeated call still leaves one listener.
    disable();
    listener_ = TouchRecordMgr().addTableListener(view_, *this, std::bind_front(&PlainButton::touch, this),
                                                  options_.mutualExclusive ? isMarked : nullptr);
}

void PlainButton::reset() {
    if (options_.canMoved) setPressed(false);
}

bool PlainButton::touch(const TouchEvent& event) {
    if (view_.stopReceiveTouchEvent) return false;
    if (options_.canMoved) return touchInTapMode(event);
    if (event.phase == TouchPhase::Began) return beginPress(event);
    // A finger that did not begin its press here, or whose hold has ended, is ignored.
    if (!hold_.isHeld()) return false;
    if (event.isOver()) return endPress(event);
    view_.showOver(view_.contentBounds().contains(event.position));
    return true;
}

bool PlainButton::touchInTapMode(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        DisplayObject& manager = options_.manager ? *options_.manager : stage();
        // The reset must come before the new press. When the same button is pressed twice, it
        // clears the old look and setPressed puts it back; in the reverse order the button would
        // look idle under the finger.
        resetFocusChild(manager);
        setFocusChild(manager, &view_);
        setPressed(true);
        return notify(ButtonPhase::Press, options_.onPress, event);
    }
    if (event.isOver()) setPressed(false);
    if (event.phase != TouchPhase::Ended || !hearsReleases()) return false;
    playSound();
    return notify(ButtonPhase::Release, options_.onRelease, event);
}

bool PlainButton::beginPress(const TouchEvent& event) {
    setPressed(true);
    if (view_.parent()) setFocusChild(*view_.parent(), &view_);
    touches().setFocus(view_, event.id);
    // If the hold is taken away, the press ends as Cancelled: endPress then reports no release of
    // either kind, but still frees the focus, restores the look and emits touchEnded.
    hold_.take(*this, event.id, [this] { endPress({.phase = TouchPhase::Cancelled}); });
    const bool isHandled = notify(ButtonPhase::Press, options_.onPress, event);
    if (!options_.afterMusic) playSound();
    return isHandled;
}

bool PlainButton::endPress(const TouchEvent& event) {
    // The hold, the focus and the look are given up before the handlers run, so a handler finds
    // the button at rest.
    hold_.letGo();
    touches().releaseFocus(view_);
    setPressed(false);
    bool isHandled = false;
    if (event.phase == TouchPhase::Ended && view_.contentBounds().contains(event.position)) {
        isHandled = notify(ButtonPhase::Release, options_.onRelease, event);
        if (options_.afterMusic && hearsReleases()) playSound();
    } else if (event.phase == TouchPhase::Ended) {
        isHandled = view_.fire(ButtonPhase::ReleasedOut);
    }
    touchEnded.emit();
    return isHandled;
}

bool PlainButton::notify(ButtonPhase phase, const Responder<TouchEvent>& fallback, const TouchEvent& event) {
    // An onEvent handler replaces onPress and onRelease altogether; they are called only while it
    // is empty.
    return view_.onEvent ? view_.fire(phase) : fallback(event);
}

void PlainButton::setPressed(bool isOn) {
    // An over picture takes the place of the scale, so overScale is read only for a button without
    // one.
    if (view_.over()) return view_.showOver(isOn);
    view_.defaultImage().setScale(isOn ? options_.overScale.value_or(kDefaultPressScale) : 1);
}

void PlainButton::playSound() const {
    if (!view_.tiedAudioId.empty()) soundLoader().play(view_.tiedAudioId);
}

}  // namespace tolvo::ui
