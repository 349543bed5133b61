/*
 * Shows a bar of picture entries and presses one as a finger goes down. A touch first has to win
 * against overlapping entries; then it swaps the pictures, plays the sound, makes the entry
 * current and calls its `onPress`. The drawn selection and the current id are kept apart:
 * `selectById` changes only the id, `showSelected` only the pictures, and a touch does both.
 */
#include "ui/buttons/button_bar.h"

#include "engine/input/touches.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/touch/touch_record.h"
#include "ui/buttons/plain_button.h"
#include "ui/sound/sound_list.h"

namespace tolvo::ui {
namespace {

/// The side of an entry's hit square, as a share of the safe area's width.
constexpr double kHitShare = 0.1;

DisplayObject& addTinted(Group& parent, const std::string& path, Color tint) {
    Picture& picture = Image().newImageRect(parent, path);
    picture.fillColor = tint;
    return picture;
}

}  // namespace

BarButton::BarButton(int id, ButtonBarEntry entry) : id(id), entry_(std::move(entry)) {
    require(entry_.onPress != nullptr, "the bar entry {} has no onPress", entry_.defaultImage);
    defImage_ = addFace(entry_.defaultImage, &BarMember::defaultImage);
    overImage_ = addFace(entry_.overImage, &BarMember::over);
    setSelected(entry_.selected);
    const double side = screen().RW * kHitShare;
    if (!entry_.normalTouchBounds) display::newTouchArea(*this, {entry_.x, overImage_->y()}, {side, side});
    markAsButton(*this);
}

DisplayObject& BarButton::addFace(const std::string& base, std::string BarMember::*memberImage) {
    // A group is made only when there are members; it is then placed as a whole, with the members
    // added after the base and so above it.
    Group* group = entry_.memberInGroup.empty() ? nullptr : &display::newGroup(*this);
    DisplayObject& picture = addTinted(group ? *group : *this, base, entry_.color);
    for (const BarMember& member : entry_.memberInGroup) {
        if (!(member.*memberImage).empty()) addTinted(*group, member.*memberImage, member.color);
    }
    DisplayObject& face = group ? *group : picture;
    face.setPosition({entry_.x, entry_.y});
    return face;
}

void BarButton::setSelected(bool isSelected) {
    entry_.selected = isSelected;
    defImage_->isVisible = !isSelected;
    overImage_->isVisible = isSelected;
    if (isSelected) overImage_->setPosition(defImage_->position() + Vec2{entry_.offsetX, entry_.offsetY});
}

ButtonBar::ButtonBar(std::vector<ButtonBarEntry> entries, BarMode mode) : mode_(mode) {
    for (ButtonBarEntry& entry : entries) {
        auto& button = add<BarButton>(static_cast<int>(entries_.size()), std::move(entry));
        entries_.emplace_back(button);
        // The listener answers false, so entries whose squares overlap can all hear one touch, and
        // the test for the nearest leaves one to act on it.
        TouchRecordMgr().addTableListener(button, [this, &button](const TouchEvent& event) {
            if (button.canTouch && event.phase == TouchPhase::Began && isNearestUnder(button, event.position)) {
                onTouchDown(button, event.id);
            }
            if (event.isOver()) touches().releaseFocus(button);
            return false;
        });
        if (button.selected()) {
            // Runs during construction: the entry is in the list already, as `selectById` needs,
            // but later ones are not, so an `onPress` that asks for them here throws. If several
            // start selected, each is pressed and the last becomes the default.
            defaultSelectedId_ = button.id;
            selectById(button.id);
        }
    }
}

BarButton& ButtonBar::entry(int id) const {
    require(id >= 0 && id < std::ssize(entries_), "the bar has no entry {}", id);
    return *entries_[id];
}

void ButtonBar::resetTableView() {
    // Without a default this shows every entry unselected and leaves the current id as it was.
    showSelected(defaultSelectedId_);
    if (defaultSelectedId_) selectById(*defaultSelectedId_);
}

void ButtonBar::selectById(int id) {
    BarButton& button = entry(id);
    // Set before the press, so that the handler finds the new entry current.
    currentSelectedId_ = id;
    button.press();
}

void ButtonBar::scaleChildren(double scale) const {
    for (const Handle<BarButton>& button : entries_) {
        // For a scale of 0.5 and an unselected picture at 2 the factor is 0.25, and a selected one
        // at 3 comes to 0.75, so their ratio holds.
        const double factor = scale / button->defImage().xScale();
        button->defImage().scale(factor);
        button->overImage().scale(factor);
    }
}

void ButtonBar::onTouchDown(BarButton& button, TouchId finger) {
    if (mode_ == BarMode::TableView) {
        setFocusChild(*this, &button);
    } else {
        touches().setFocus(button, finger);
    }
    showSelected(button.id);
    if (!button.entry_.tiedAudioId.empty()) soundLoader().play(button.entry_.tiedAudioId);
    selectById(button.id);
}

bool ButtonBar::isNearestUnder(const BarButton& button, Vec2 point) const {
    const auto distanceTo = [point](const BarButton& entry) {
        return distance(entry.localToContent({entry.entry_.x, entry.entry_.y}), point);
    };
    const double mine = distanceTo(button);
    for (const Handle<DisplayObject>& object : objectsUnder(point)) {
        const auto* other = dynamic_cast<const BarButton*>(object.get());
        if (!other || other == &button || other->parent() != this || !other->canTouch) continue;
        // Of two as near, the one on top.
        const double theirs = distanceTo(*other);
        // Ids rise in the order of adding. If entries 1 and 2 are equally near, 1 gives way and 2
        // does not, so just one acts.
        if (theirs < mine || (theirs == mine && other->id > button.id)) return false;
    }
    return true;
}

void ButtonBar::showSelected(std::optional<int> id) {
    for (const Handle<BarButton>& button : entries_) button->setSelected(button->id == id);
}

BarButton& ButtonBar::current() const {
    if (!currentSelectedId_) throwError("the bar has no selection");
    return entry(*currentSelectedId_);
}

}  // namespace tolvo::ui
