/*
 * Changes screens in stages that can be spread over time. gotoScene only keeps the request;
 * beginChange takes it up after the event, moves the old screen to leaving_, makes the new one,
 * and either starts an effect or goes straight to finishChange. An effect gets there when its
 * incoming tween completes. While effect_ is set no change begins, so finishChange removes it and
 * then schedules another look at waiting_.
 */
#include "engine/screens/scene_manager.h"

#include "engine/core/event_loop.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "engine/render/library.h"
#include "engine/time/tweens.h"

namespace tolvo {
namespace {

/// Takes every touch on the screen and shows nothing.
class TouchShield : public DisplayObject {
public:
    TouchShield() {
        isVisible = false;
        isHitTestable = true;
        touch.listen(*this, [](const TouchEvent&) { return true; });
        tap.listen(*this, [](const TapEvent&) { return true; });
    }

    Size size() const override { return {}; }
    void setSize(Size) override {}
    bool covers(Vec2) const override { return true; }
};

}  // namespace

SceneManager::SceneManager() : sceneStage_(stage().add<Group>()) {}

SceneManager::~SceneManager() {
    // The screens go first, since their views are children of this group.
    clear();
    removeObject(sceneStage_);
}

void SceneManager::gotoScene(std::string name, SceneMaker make, SceneTransition transition) {
    waiting_ = Change{std::move(name), std::move(make), transition};
    scheduleChange();
}

void SceneManager::clear() {
    // The effect's tweens go with it, so finishChange is not called for the change cut short. A
    // leaving screen has had its Will in beginChange and needs only Did, and it must be gone
    // before current_ takes its place in leaving_.
    removeObject(effect_);
    hideLeaving(ScenePhase::Did);
    destroyLeaving();
    leaving_ = std::move(current_);
    hideLeaving(ScenePhase::Will);
    hideLeaving(ScenePhase::Did);
    destroyLeaving();
    waiting_.reset();
    currentName_.clear();
}

void SceneManager::scheduleChange() {
    eventLoop().afterEvent(life_, [this] {
        // Several requests may each have queued a callback: the first takes waiting_, and the
        // others find it empty.
        if (waiting_ && !effect_) beginChange();
    });
}

void SceneManager::beginChange() {
    // Taken out first, so that a gotoScene from a screen's own hooks is kept as a new request.
    const Change change = std::exchange(waiting_, std::nullopt).value();
    leaving_ = std::move(current_);
    hideLeaving(ScenePhase::Will);
    if (change.name == currentName_) {
        hideLeaving(ScenePhase::Did);
        destroyLeaving();
    }
    // Pictures that stay loaded would otherwise keep their room for the whole run, and split up the atlas.
    if (change.transition.effect == SceneEffect::None) graphics().library().forgetUnpacked();
    previousName_ = std::exchange(currentName_, change.name);
    guarded([&] { enter(change); });
    if (current_) guarded([this] { current_->show(ScenePhase::Will); });

    if (current_ && change.transition.effect != SceneEffect::None) {
        playEffect(change.transition);
    } else {
        finishChange();
    }
}

void SceneManager::enter(const Change& change) {
    current_ = change.make();
    current_->view_ = sceneStage().add<Group>();
    current_->create();
}

void SceneManager::playEffect(const SceneTransition& transition) {
    effect_ = sceneStage().add<TouchShield>();
    const double width = device().info().visibleArea().width();
    Tween in{.time = transition.time, .onComplete = [this] { finishChange(); }};
    std::optional<Tween> out;
    switch (transition.effect) {
        case SceneEffect::Fade:
            // The old screen fades out in the first half, the new one in during the second.
            out = Tween{.time = transition.time / 2, .alpha = 0};
            // With 400 ms, the old screen fades from 0 to 200; the new one waits 200 and is done
            // at 400.
            in.delay = in.time = transition.time / 2;
            in.alpha = 0;
            break;
        case SceneEffect::FromRight: in.x = width; break;
        case SceneEffect::FromLeft: in.x = -width; break;
        case SceneEffect::SlideRight:
            out = Tween{.time = transition.time, .x = width};
            in.x = -width;
            break;
        case SceneEffect::None: break;
    }
    // There is no old screen here on a first visit, or when a screen follows itself.
    if (out && leaving_) tweens().to(leaving_->view(), *out, effect_->lifetime());
    tweens().from(current_->view(), in, effect_->lifetime());
}

void SceneManager::finishChange() {
    removeObject(effect_);
    hideLeaving(ScenePhase::Did);
    if (current_) guarded([this] { current_->show(ScenePhase::Did); });
    destroyLeaving();
    scheduleChange();
}

void SceneManager::hideLeaving(ScenePhase phase) {
    if (leaving_) guarded([&] { leaving_->hide(phase); });
}

void SceneManager::destroyLeaving() {
    // Held here, so that leaving_ is already empty while destroy runs, and the screen outlives the
    // removal of its view.
    const Owned<Scene> scene = std::move(leaving_);
    if (!scene) return;
    guarded([&] { scene->destroy(); });
    removeObject(scene->view_);
}

}  // namespace tolvo
