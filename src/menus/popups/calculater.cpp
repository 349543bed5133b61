/*
 * Asks for the sum of two random numbers and reports whether it was answered or closed. The
 * constructor draws the numbers, keeps their sum as text, and lays out the sum and the keys on one
 * board. Each key adds its digit to the typed text, which is compared with the expected text as a
 * string. A match ends the gate after a short pause, and a wrong answer of full length is wiped so
 * that the user can try again. Both ways out go through finish, which removes the gate and then
 * emits its events.
 */
#include "menus/popups/calculater.h"

#include "engine/core/random.h"
#include "engine/display/display.h"
#include "foundation/config/app.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/helpers/display_tree.h"
#include "menus/common/menu_scene.h"
#include "ui/buttons/widget.h"
#include "ui/layout/layout.h"

namespace tolvo::menus {
namespace {

// The sums run from 1 + 1 = 2 to 3 + 3 = 6, so the expected answer has one digit and the first tap
// settles it.
constexpr int kLargestNumber = 3;
constexpr int kKeysAcross = 3;
// A second digit still fits while the pause after the first one runs. It starts no timer of its
// own, and the pending one clears or closes as already decided.
constexpr std::size_t kMostDigits = 2;
constexpr double kPassAfterMs = 100;
constexpr double kClearAfterMs = 400;
constexpr double kFontSize = 124;
constexpr double kCloseInset = 0.1;

/// The sum: its depth under the board's top, the signs' shares of the way across, and the numbers beside them.
constexpr double kSumDepth = 236;
constexpr double kPlusAt = 0.36;
constexpr double kEqualsAt = 0.63;
constexpr Vec2 kFirstFromPlus{-124, 0};
constexpr Vec2 kSecondFromPlus{132, 0};
constexpr Vec2 kAnswerFromEquals{171, 0};
constexpr Vec2 kDigitShift{-24, -6};

std::string gateImage(std::string_view name) {
    return image(fmt::format("/scene/calculater/{}.png", name));
}

Text& addNumber(Group& parent, int number, Vec2 position) {
    return display::newText(parent, {.text = std::to_string(number),
                                     .position = position,
                                     .fontSize = kFontSize,
                                     .color = hexColor("#78563aff"),
                                     .font = {APP().config.font}});
}

/// The keys lie below the sum, inside the board's rim.
Bounds keypadArea(const Bounds& base) {
    // A board of 1000 by 1000 with its corner at 0, 0 gives keys from 80 to 940 across and from
    // 340 to 920 down.
    return {base.xMin + 80, base.yMin + 0.3 * base.height() + 40, base.xMax - 60, base.yMax - 80};
}

}  // namespace

Calculater::Calculater()
    : num1(rng().integer(1, kLargestNumber)),
      num2(rng().integer(1, kLargestNumber)),
      ask_(std::to_string(num1 + num2)) {
    name = "gate";
    ui::addDimLayer(*this);
    panel_ = display::newGroup(*this);
    const Bounds base = Image().newImageRect(*panel_, gateImage("base")).localBounds();
    ui::addCloseButton(*panel_, base, gateImage("close"), kCloseInset,
                       onTap([this] { onClose([this] { finish(false); }); }));
    addSum(base);
    addKeypad(base);
    display::centerOnSceen(*panel_);
    extend(*panel_);
}

void Calculater::reset() {
    clearChildren(*answerGroup_);
    // Typing moves the group to the left, so emptying it is not enough: it must also return to its
    // starting place.
    answerGroup_->setPosition(answerPlace_);
    answer_.clear();
}

void Calculater::addSum(const Bounds& base) {
    const auto addSign = [&](std::string_view picture, double share) {
        // The share is taken along the board's top edge and the depth added below it. On a board
        // 1000 wide from 0, the plus sign stands at 360, its numbers at 236 and 492, the equals
        // sign at 630 and the answer at 801.
        const Vec2 place = base.at(Vec2{share, 0}) + Vec2{0, kSumDepth};
        Image().newImageRect(*panel_, gateImage(picture)).setPosition(place);
        return place;
    };
    const Vec2 plus = addSign("add", kPlusAt);
    addNumber(*panel_, num1, plus + kFirstFromPlus);
    addNumber(*panel_, num2, plus + kSecondFromPlus);
    answerPlace_ = addSign("equal", kEqualsAt) + kAnswerFromEquals;
    answerGroup_ = display::newGroup(*panel_);
    answerGroup_->name = "answer";
    // Gives the new group its place, so both the group and the answer's place must be set by now.
    reset();
}

void Calculater::addKeypad(const Bounds& base) {
    const ui::CellGrid keypad{.row = kKeysAcross, .column = kKeysAcross, .area = keypadArea(base)};
    int digit = 0;
    for (const Bounds& cell : ui::layoutSetting(keypad, kKeysAcross * kKeysAcross)) {
        // Counts the cells in the order the layout gives them, so the keys carry 1 to 9 and there
        // is no zero, which no sum needs.
        ++digit;
        ui::ButtonView& key = ui::newGroupButton(*panel_, {.defaultList = {{gateImage("button")}},
                                                           .overScale = MenuScene::kPressedScale,
                                                           .text = std::to_string(digit),
                                                           .size = kFontSize,
                                                           .font = APP().config.font,
                                                           .textColor = hexColor("#fffdf4ff"),
                                                           .onEvent = onTap([this, digit] { enterDigit(digit); })});
        key.name = fmt::format("key {}", digit);
        key.setPosition(cell.center());
    }
}

void Calculater::enterDigit(int digit) {
    if (answer_.size() >= kMostDigits) return;
    Text& shown = addNumber(*answerGroup_, digit, kDigitShift);
    // The text does not hold the new digit yet, so its length is the number of digits already
    // shown. For digits 60 wide, the first shifts by 0; the second moves 60 to the right and the
    // group 30 to the left, which keeps the pair centred where the single digit stood.
    const Vec2 behindTheOthers{static_cast<double>(answer_.size()) * shown.width(), 0};
    shown.translate(behindTheOthers);
    answerGroup_->translate(-behindTheOthers / 2);

    answer_ += shown.text();
    if (answer_ == ask_) {
        timers().after(*this, kPassAfterMs, [this] { finish(true); });
    } else if (answer_.size() == ask_.size()) {
        // The pause leaves the wrong digit visible for a moment before it goes.
        timers().after(*this, kClearAfterMs, [this] { reset(); });
    }
}

void Calculater::finish(bool isPassed) {
    // The gate is taken off the stage first, so listeners that open something else do not find it
    // still in the way.
    removeSelf();
    if (isPassed) succeeded.emit();
    closed.emit();
}

Calculater& createACalculater(const Lifetime& owner, Callback onSuccess, Callback onClose) {
    auto& gate = stage().add<Calculater>();
    if (onSuccess) gate.succeeded.listen(owner, std::move(onSuccess));
    if (onClose) gate.closed.listen(owner, std::move(onClose));
    return gate;
}

}  // namespace tolvo::menus
