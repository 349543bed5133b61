/*
 * Lays a touch area over the tabs and an animated hand near the lowest one, and tells the caller
 * when a touch begins there. The hand does not remove itself, so that is left to the owner, and
 * until then each new press calls the handler again.
 */
#include "workshop/palettes/hint_hand.h"

#include "foundation/config/app.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::workshop {
namespace {

constexpr Size kSheetSize{156, 1184};
constexpr Size kFrameSize{148, 140};
constexpr double kFrameGap = 8;
constexpr int kSheetFrames = 8;
constexpr double kTapMs = 700;
constexpr double kHandScale = 2.6;
/// How far the hand reaches up over the lowest tab.
constexpr double kReach = 130;

ImageSheet handSheet() {
    std::vector<SheetFrame> frames;
    for (int index = 0; index < kSheetFrames; ++index) {
        // A gap precedes each frame, so the tops are 8, 156, 304 and so on. The eighth starts at
        // 1044 and ends at 1184, the height of the sheet.
        const double top = kFrameGap + index * (kFrameSize.height + kFrameGap);
        frames.push_back({kFrameGap, top, kFrameSize.width, kFrameSize.height});
    }
    return {FilePath{image("/sprite/" + APP().config.desktopPrefix + "hand.png")}, std::move(frames), kSheetSize};
}

}  // namespace

HintHand::HintHand(const Bounds& tabs, Callback onTouched) {
    name = "hint";
    display::newTouchArea(*this, tabs.center(), tabs.size());
    Sprite& hand =
        display::newSprite(*this, handSheet(), {{.name = "walking", .frames = {0, 1, 2, 3, 4, 5, 6}, .time = kTapMs}});
    hand.setAnchor({0, 0});
    hand.setScale(kHandScale);
    hand.setPosition({screen().L, tabs.yMax - kReach});
    hand.play();
    TouchRecordMgr().addFunctionListener(*this, [onTouched = std::move(onTouched)](const TouchEvent& event) {
        // The later phases of a touch are passed over, so that a press which moves and lifts is
        // reported once.
        if (event.phase == TouchPhase::Began) onTouched();
        return false;
    });
}

}  // namespace tolvo::workshop
