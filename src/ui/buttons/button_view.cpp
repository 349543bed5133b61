/*
 * Builds a button from its options and turns touches into calls of its handler. The constructor
 * adds the pictures, then the text above them, then for most image buttons an area that takes
 * touches, and last attaches what listens. A plain button is driven by an attached PlainButton,
 * the other types by a component whose callbacks lead to `fire`.
 */
#include "ui/buttons/button_view.h"

#include <algorithm>

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "ui/buttons/plain_button.h"
#include "ui/components/button.h"
#include "ui/components/quor_button.h"

namespace tolvo::ui {
namespace {

constexpr double kPlainHitSide = 204.8;
constexpr double kComponentHitSide = 200;

DisplayObject& addPicture(Group& parent, const std::string& path, bool isUnlisted, Color tint) {
    Picture& picture = isUnlisted ? display::newImage(parent, FilePath{path}) : Image().newImageRect(parent, path);
    picture.fillColor = tint;
    return picture;
}

DisplayObject& addPictureGroup(Group& parent, const std::vector<ImageEntry>& entries) {
    Group& group = display::newGroup(parent);
    for (const ImageEntry& entry : entries) {
        Picture& picture = Image().newImageRect(group, entry.name);
        picture.setPosition({entry.offsetX, entry.offsetY});
        picture.setScale({entry.xScale, entry.yScale.value_or(entry.xScale)});
    }
    return group;
}

}  // namespace

// Members are set in the order of their declaration, so `options_` has to be declared after the
// three that copy from `options`, since it moves from that.
ButtonView::ButtonView(ButtonOptions options)
    : onEvent(options.onEvent), tiedAudioId(options.tiedAudioId), id(options.id), options_(std::move(options)) {
    const bool isImageButton = options_.defaultList.empty();
    setPosition({options_.x, options_.y});
    addPictures();
    setText(options_.text);
    if (isImageButton && !options_.normalTouchBounds) addHitSquare();
    if (isImageButton || options_.type == ButtonType::Plain) markAsButton(*this);
    addTouchComponent();
}

void ButtonView::setText(const std::string& text) {
    // The old texts go first, so an empty text ends below with none left.
    std::ranges::for_each(std::exchange(texts_, {}), removeObject);
    if (text.empty()) return;
    const Color color = options_.textColor;
    if (options_.emboss) {
        // The mean of the three channels decides, and exactly 0.5 counts as dark. White has 1 and
        // gets a faint highlight of 20/255 and a strong shadow of 128/255; black has 0 and gets a
        // strong highlight of 140/255 and a faint shadow of 20/255.
        const bool isLight = (color.r + color.g + color.b) / 3 > 0.5;
        addText(text, {1.5, 1.5}, kWhite.withAlpha((isLight ? 20 : 140) / 255.0));
        addText(text, {-1, -1}, kBlack.withAlpha((isLight ? 128 : 20) / 255.0));
    }
    addText(text, {}, color);
}

void ButtonView::showOver(bool isShown) {
    if (!over_) return;
    over_->isVisible = isShown;
    default_->isVisible = !isShown;
}

bool ButtonView::fire(ButtonPhase phase) {
    // A copy, since the handler may put another in its own place.
    const ButtonHandler handler = onEvent;
    // An empty handler answers false.
    return handler({phase, *this, options_.type == ButtonType::Plain ? id : std::nullopt});
}

void ButtonView::addPictures() {
    if (options_.defaultList.empty()) {
        default_ = addPicture(*this, options_.defaultImage, options_.suffix, options_.defaultColor);
        if (!options_.over.empty()) over_ = addPicture(*this, options_.over, options_.suffix, options_.overColor);
    } else {
        default_ = addPictureGroup(*this, options_.defaultList);
        if (!options_.overList.empty()) over_ = addPictureGroup(*this, options_.overList);
    }
    // This multiplies the scales inside a picture group: an entry at 2 under a default scale of
    // 0.5 shows at 1. The over picture does not take the default scale.
    default_->setScale(options_.defaultScale);
    if (over_) over_->setScale(options_.overScale.value_or(1));
    showOver(false);
}

void ButtonView::addHitSquare() {
    // `virtualTouchRange` is used as given, without `ppi`, and a plain button's square does not
    // depend on it.
    const double side = options_.type == ButtonType::Plain
                            ? ppi(kPlainHitSide)
                            : options_.virtualTouchRange.value_or(ppi(kComponentHitSide));
    display::newTouchArea(*this, {}, {side, side});
}

void ButtonView::addTouchComponent() {
    // The flag is read at each touch, so setting it silences a live button. The handler's answer
    // is dropped here.
    const auto firing = [this](ButtonPhase phase) -> TouchCallback {
        return [this, phase](const TouchEvent&) {
            if (!stopReceiveTouchEvent) fire(phase);
        };
    };
    // When `overScale` is missing, the component's own default applies, not the 1 that the over
    // picture falls back to.
    const double overScale = options_.overScale.value_or(PressComponent::kDefaultOverScale);
    switch (options_.type) {
        case ButtonType::Plain: attach<PlainButton>(*this, options_).enable(); break;
        case ButtonType::Button:
            component::add<Button>(*this,
                                   {.overScale = overScale,
                                    .filter = options_.filter,
                                    .onPress = firing(ButtonPhase::Press),
                                    .onRelease = firing(ButtonPhase::Release),
                                    .ensure = options_.ensureReleased ? firing(ButtonPhase::ReleasedOut) : nullptr});
            break;
        // Takes `canMoved` as its tap mode, which the case above does not, and passes no `ensure`,
        // so ReleasedOut is not fired from here.
        case ButtonType::QuorButton:
            component::add<QUORButton>(*this, {.overScale = overScale,
                                               .filter = options_.filter,
                                               .tap = options_.canMoved,
                                               .onPress = firing(ButtonPhase::Press),
                                               .onRelease = firing(ButtonPhase::Release)});
            break;
    }
}

void ButtonView::addText(const std::string& text, Vec2 shift, Color color) {
    texts_.emplace_back(display::newText(*this, {.text = text,
                                                 .position = shift + Vec2{0, options_.offset},
                                                 .fontSize = options_.size,
                                                 .color = color,
                                                 .font = {options_.font}}));
}

}  // namespace tolvo::ui
