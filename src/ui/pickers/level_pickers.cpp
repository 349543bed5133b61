/*
 * Puts a framed grid of numbered buttons on the stage and reports the number that is released on.
 * Both entry points fill a PickerStyle and add one picker with it; the constructor makes the dim
 * layer and the frame, and places the close button and the numbers from the frame's bounds. A
 * release goes through the picker's event to a listener that is tied to the caller's lifetime.
 */
#include "ui/pickers/level_pickers.h"

#include "engine/core/console.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "ui/buttons/widget.h"
#include "ui/layout/layout.h"
#include "ui/screens/popup.h"

namespace tolvo::ui {
namespace {

/// Of the usual dimming.
constexpr double kDimShare = 0.4;
constexpr double kCornerRadius = 36;
constexpr double kStrokeWidth = 20;
constexpr Color kStrokeColor{1, 0, 0};
/// Between the frame and its cells.
constexpr double kMargin = 100;

struct PickerStyle {
    /// By how much the frame is smaller than the screen.
    Size surround;
    int rows = 0;
    int columns = 0;
    std::string closeImage;
    double closeInset = 0;
    /// The look of every number's button.
    ButtonOptions number;
};

class LevelPicker : public Group {
public:
    explicit LevelPicker(const PickerStyle& style) {
        name = "level picker";
        // The layer's own colour has an opacity of 0.5, so an alpha of 0.4 leaves about 0.2. It
        // goes in first, to lie under the frame and the buttons.
        addDimLayer(*this).setAlpha(kDimShare);
        const Bounds frame = addFrame(style.surround);
        addCloseButton(*this, frame, style.closeImage, style.closeInset, whenReleased([this] { removeSelf(); }));
        // The grid and the count of cells come from the same two numbers, so 5 rows of 4 give the
        // levels 1 to 20.
        const CellGrid grid{.row = style.rows, .column = style.columns, .area = frame.grown(-kMargin)};
        int level = 0;
        for (const Bounds& cell : layoutSetting(grid, style.rows * style.columns)) {
            addNumber(++level, style.number).setPosition(cell.center());
        }
    }

    Event<int> picked;

private:
    Bounds addFrame(Size surround) {
        const Size size{screen().AW - surround.width, screen().AH - surround.height};
        RoundedRect& frame = display::newRoundedRect(*this, screen().center(), size, kCornerRadius);
        frame.strokeWidth = kStrokeWidth;
        frame.strokeColor = kStrokeColor;
        return frame.contentBounds();
    }

    // Takes the options by value: the text, the id and the handler are set on a copy, and the
    // shared style stays as it was for the next number.
    ButtonView& addNumber(int level, ButtonOptions options) {
        options.text = std::to_string(level);
        options.id = level;
        options.onEvent = whenReleased([this, level] {
            removeSelf();
            picked.emit(level);
        });
        return newButton(*this, std::move(options));
    }
};

}  // namespace

void testLevel::createTestLevelList(Lifetime owner, LevelPicked onPick) {
    auto& picker = stage().add<LevelPicker>(PickerStyle{
        .surround = {600, 400},
        .rows = 5,
        .columns = 4,
        .closeImage = image("/scene/draw/close.png"),
        .closeInset = 0.1,
        .number =
            {.defaultImage = image("/scene/draw/ffffff.png"), .overScale = 0.95, .size = 64, .textColor = {1, 0.5, 0}},
    });
    // Prints the level before passing it on. `onPick` must hold a function, since calling an empty
    // std::function throws.
    picker.picked.listen(std::move(owner), [onPick = std::move(onPick)](int level) {
        printLine(std::to_string(level));
        onPick(level);
    });
}

void test_level_select::createTestLevelList(Lifetime owner, LevelPicked onPick) {
    auto& picker = stage().add<LevelPicker>(PickerStyle{
        .surround = {400, 400},
        .rows = 7,
        .columns = 7,
        .closeImage = image("/scene/common/ui7-icon-x.png"),
        .closeInset = 0.3,
        .number = {.defaultImage = image("/scene/select/ui6-heidian-2.png"),
                   .overScale = 1,
                   .size = 108,
                   .textColor = {0, 0, 1, 0.8}},
    });
    picker.picked.listen(std::move(owner), std::move(onPick));
}

}  // namespace tolvo::ui
