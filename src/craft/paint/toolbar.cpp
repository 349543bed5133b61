/*
 * Lays out the colour row, the eraser and the size slider from the configured brush list and
 * passes their events on to the current canvas manager. Colours and eraser exclude each other:
 * pressing the eraser clears the bar's choice, and pressing a colour switches the eraser back. The
 * manager is held by a handle and checked at each use, so the bar also works without one, changing
 * only its own look.
 */
#include "craft/paint/toolbar.h"

#include <algorithm>

#include "craft/paint/canvas.h"
#include "craft/paint/slider.h"
#include "engine/display/display.h"
#include "foundation/config/app.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "ui/buttons/ui.h"

namespace tolvo::craft {
namespace {

constexpr double kRowY = 10;
constexpr double kRowShift = 16;
/// Image names this short are pictures of the draw folder.
constexpr std::size_t kShortName = 10;
constexpr double kEraserGap = 0.6;
constexpr double kStartValue = 0.5;

const std::string kSelected = image("/scene/draw/selected.png");
const std::string kEraser = image("/scene/draw/eraser.png");

// A name such as "red" becomes a picture in the draw folder; one of 10 characters or more is taken
// as a complete path.
std::string drawPicture(const std::string& name) {
    return name.size() < kShortName ? image("/scene/draw/" + name + ".png") : name;
}

ui::ButtonOptions eraserLook(bool isSelected) {
    std::vector<ui::ImageEntry> selected{{.name = kEraser}, {.name = kSelected}};
    return {.defaultList = isSelected ? selected : std::vector<ui::ImageEntry>{{.name = kEraser}},
            .overList = selected};
}

}  // namespace

// The middle value 0.5 gives 0.94 + 0.2 * 0.6 = 1.06. The clamp takes effect only for values
// outside 0 to 1.
double BrushBar::buttonScaleAt(double value) {
    return std::clamp(0.94 + 0.2 * (value + 0.1), 0.8, 1.2);
}

BrushBar::BrushBar(CanvasManager* manager) {
    display::newGroup(*this);
    Group& tools = display::newGroup(*this);
    toolGroup_ = tools;

    ListedImage& base = Image().newImageRect(tools, image("/scene/draw/brush_base.png"));
    base.setWidth(screen().RW);

    const TableViewList& list = APP().config.tableViewList;
    std::vector<ui::ButtonBarEntry> entries;
    // The left edge of the next brush. For a toolbar width of 600 it starts at -316; a brush 80
    // wide is then centred at -276, and the next one starts at -236.
    double x = -list.toolbarWidth / 2 - kRowShift;
    double rowTop = kRowY;
    for (const BrushEntry& brush : list.brushesList) {
        const double width = brush.size.width;
        entries.push_back(
            {.x = x + width / 2,
             .y = kRowY,
             .defaultImage = drawPicture(brush.defaultImage),
             .overImage = drawPicture(brush.overImage),
             .memberInGroup = {{.over = kSelected, .color = hex2rgb(brush.memberColor.value_or("ffffff"))}},
             .selected = brush.selected,
             .tiedAudioId = std::string(kColorCue),
             .onPress = [this, color = brush.color](ui::BarButton&) { onColor(color); }});
        x += width;
        // The top edge of the tallest brush, as y grows downwards; the slider stands on it. A
        // height of 100 gives 10 - 50 = -40.
        rowTop = std::min(rowTop, kRowY - brush.size.height / 2);
        // Only the first six characters are kept as the starting colour. If several brushes are
        // marked as selected, the last one sets it.
        if (brush.selected) initBrushColor = brush.color.substr(0, 6);
    }
    ui::ButtonBar& bar = ui::newButtonBar(tools, std::move(entries), ui::BarMode::TableView);
    brushes_ = bar;

    ui::ButtonOptions unselected = eraserLook(false);
    unselected.onEvent = [this](const ui::ButtonEvent& event) {
        if (event.phase == ui::ButtonPhase::Press) {
            brushes().clearCurrent();
        } else if (event.phase == ui::ButtonPhase::Release) {
            // The tool changes on release, not on press, so a press that slides off leaves the
            // manager's brush as it was.
            if (CanvasManager* painting = canvasManager.get()) {
                painting->setBrushType(kBrushEraser);
                painting->setBrushColor(hex2rgb("ffffff"));
            }
        } else {
            // The finger slid off: the colour brush is still on, so the bar shows it again.
            brushes().showCurrent();
        }
    };
    ui::SwitchButton& eraser = ui::newSwitchButton(tools, {.members = {unselected, eraserLook(true)}});
    eraser_ = eraser;
    // Half the eraser's width would make it touch the row's end, so 0.6 leaves a gap of a tenth of
    // its width.
    eraser.setPosition({x + kEraserGap * eraser.contentWidth(), kRowY});

    auto& slider =
        tools.add<VerticalSlider>(VerticalSlider::Options{.top = image("/scene/draw/brs.png"),
                                                          .bottom = image("/scene/draw/brsBase.png"),
                                                          .onMove = [this](const TouchEvent&) { onSliderMoved(); }});
    slider_ = slider;
    // Setting the value calls no listener, so the size is applied by one of the two branches
    // below.
    slider.setSliderValue(kStartValue);
    slider.setPosition({eraser.x() + slider.contentWidth() / 2, rowTop - slider.contentHeight() / 2});

    if (manager) {
        setCanvasManager(*manager);
    } else {
        onSliderMoved();
    }
}

// Also resets the tool: the new manager gets the marker in the starting colour, whatever colour or
// eraser the bar shows at that moment.
void BrushBar::setCanvasManager(CanvasManager& manager) {
    canvasManager = manager;
    onSliderMoved();
    manager.setBrushType(kBrushMarker);
    manager.setBrushColor(hex2rgb(initBrushColor));
}

void BrushBar::onColor(const std::string& color) {
    if (CanvasManager* manager = canvasManager.get()) {
        manager->setBrushType(kBrushMarker);
        manager->setBrushColor(hex2rgb(color));
    }
    // The eraser is made after the colour bar, so the handle is still empty if a colour reports a
    // press before then.
    if (eraser_) eraser_->switchBack();
}

void BrushBar::onSliderMoved() {
    const double value = slider().value;
    if (CanvasManager* manager = canvasManager.get()) manager->setBrushSize(brushScaleAt(value));
    const double scale = buttonScaleAt(value);
    brushes().scaleChildren(scale);
    eraser().setScale(scale);
}

BrushBar& newBrushSelectBar(Group& parent, CanvasManager* manager) {
    return parent.add<BrushBar>(manager);
}

}  // namespace tolvo::craft
