/*
 * Takes a cover over the stage through one cycle: start() puts it up and calls back after a delay,
 * destroy() fades it, and finishFade() removes it and runs the callbacks gathered meanwhile. The
 * cover's handle decides what a call does, as only an empty one lets a new cycle begin.
 */
#include "ui/screens/loading.h"

#include "engine/display/display.h"
#include "engine/screens/scene_manager.h"
#include "engine/time/timers.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::ui {
namespace {

constexpr double kReadyMs = 500;
constexpr double kFadeDelayMs = 100;
constexpr double kFadeMs = 300;
constexpr double kPictureScale = 0.5;

}  // namespace

void LoadingOverlay::start(Lifetime owner, Callback onReady) {
    if (cover_) return;
    show();
    timers().after(lifetime(), kReadyMs, [this, owner = std::move(owner), onReady = std::move(onReady)] {
        if (!owner.isAlive()) return destroy();
        if (onReady) onReady();
    });
}

void LoadingOverlay::destroy(Callback done) {
    // Queued before the checks, so that the next finishFade() runs it, be that at once or at the
    // end of a fade under way.
    if (done) afterFade_.push_back(std::move(done));
    if (!cover_) return finishFade();
    if (fade_.isActive()) return;
    fade_ = tweens().to(*cover_,
                        {.delay = kFadeDelayMs, .time = kFadeMs, .alpha = 0, .onComplete = [this] { finishFade(); }});
}

void LoadingOverlay::show() {
    scenes().sceneStage().toBack();
    cover_ = display::newGroup(stage());
    cover_->name = "loading";
    cover_->setPosition(screen().center());
    TouchRecordMgr().addFunctionListener(*cover_, TOUCH_BLOCKER);
    display::newRect(*cover_, {}, screen().size()).fillColor = hexColor("#cdeff8ff");
    Image().newImageRect(*cover_, image("/scene/loading/loading.png")).scale(kPictureScale);
}

void LoadingOverlay::finishFade() {
    removeObject(cover_);
    // The member list is emptied before the first call, so a callback may call destroy() again
    // without changing the vector being walked.
    for (const Callback& done : std::exchange(afterFade_, {})) done();
}

}  // namespace tolvo::ui
