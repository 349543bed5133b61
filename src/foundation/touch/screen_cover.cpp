#include "foundation/touch/screen_cover.h"

#include "foundation/graphics/display_ext.h"
#include "foundation/touch/touch_record.h"

namespace tolvo {

ScreenCover::ScreenCover() : sheet_(display::newScreenTouchArea(stage())) {}

void ScreenCover::raise(const Lifetime& holder) {
    sheet_->toFront();
    TouchRecordMgr().addTableListener(*sheet_, holder, TOUCH_BLOCKER);
}

}  // namespace tolvo
