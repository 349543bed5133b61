/*
 * Runs the painting step, from the tools sliding in to the saved picture. `setTarget` gives a
 * figure its own canvas manager and paint layers, points the brush bar at that manager and
 * remembers the figure for `confirm`, which does nothing without one. The ok button takes two
 * presses: the first arms it for a while, the second saves. The step owns the managers and figures
 * hold only handles to them, so `clear` has to end them before the step goes.
 */
#include "craft/paint/paint.h"

#include "craft/fit_together.h"
#include "craft/paint/toolbar.h"
#include "craft/save.h"
#include "engine/display/display.h"
#include "foundation/config/assets.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/effects/shader.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/helpers/show_hide.h"
#include "ui/buttons/ui.h"
#include "ui/screens/loading.h"

namespace tolvo::craft {
namespace {

/// The paint multiplies the colours of the picture beneath it.
constexpr BlendMode kPaintBlend{.srcColor = BlendFactor::DstColor,
                                .dstColor = BlendFactor::OneMinusSrcAlpha,
                                .srcAlpha = BlendFactor::SrcAlpha,
                                .dstAlpha = BlendFactor::DstColor};
constexpr double kPressedScale = 0.98;
/// How much of each bar shows once it is in.
constexpr double kBarShows = 0.15;
constexpr double kButtonShows = 0.7;
constexpr double kTabShows = 0.4;
/// Too faint to leave a mark in a picture of eight bits a channel, but drawn.
constexpr Color kUnseen{0, 0, 0, 1.0 / 1024};

ui::ButtonOptions okLook(const std::string& base) {
    std::vector<ui::ImageEntry> pictures{{.name = image(base)}, {.name = image("/scene/draw/ok.png")}};
    return {.defaultList = pictures, .overList = pictures, .overScale = kPressedScale};
}

}  // namespace

PaintingStep& PaintingStep::create(PaintHost host) {
    Group& view = host.view;
    return view.add<PaintingStep>(std::move(host));
}

PaintingStep::PaintingStep(PaintHost host) : host_(std::move(host)) {
    const ScreenMetrics& metrics = screen();
    BrushBar& bar = newBrushSelectBar(*this);
    toolbar_ = bar;
    // The bar starts a whole height beyond the bottom edge, and `appear` slides it in.
    bar.setPosition({metrics.CX, metrics.B + bar.contentHeight()});

    ListedImage& tab = Image().newImageRect(*this, image("/scene/draw/course_base.png"));
    tab.isVisible = false;
    // The same place `slideTab(false)` sends it to, so the first slide starts from the resting
    // position.
    tab.setPosition({metrics.L - kTabShows * tab.width(), metrics.B - tab.height()});
    tab.touch.listen(tab, [this](const TouchEvent& event) { return onTabTouch(event); });
    courseTab_ = tab;

    buildCloseButton();
}

void PaintingStep::buildCloseButton() {
    ui::ButtonOptions first = okLook("/scene/draw/base_top.png");
    first.onEvent = [this](const ui::ButtonEvent& event) {
        if (event.phase == ui::ButtonPhase::Press && host_.tap) host_.tap();
        if (event.phase != ui::ButtonPhase::Release) return;
        // Without this, the wait of an earlier press could run out and turn the button back too
        // soon after a new one.
        closeTimer_.cancel();
        closeTimer_ = timer_.performWithDelay(kConfirmWaitMs, [this] { close().switchBack(); });
    };
    ui::ButtonOptions second = okLook("/scene/draw/base_confirm.png");
    second.onEvent = [this](const ui::ButtonEvent& event) {
        if (event.phase == ui::ButtonPhase::Press && host_.tap) host_.tap();
        if (event.phase == ui::ButtonPhase::Release) confirm();
    };
    ui::SwitchButton& ok = ui::newSwitchButton(*this, {.members = {first, second}, .swicthMode = true});
    const ScreenMetrics& metrics = screen();
    ok.setPosition({metrics.R - kButtonShows * ok.contentWidth(), metrics.T - kButtonShows * ok.contentHeight()});
    close_ = ok;
}

void PaintingStep::setTarget(FitSkeleton& figure) {
    // A figure that already has a manager keeps it along with its layers, so coming back to it
    // finds the earlier paint.
    CanvasManager* manager = figure.canvasManager.get();
    if (!manager) {
        Owned<CanvasManager>& made = canvasManagers_.emplace_back(createACanvasManager(host_.drawCue));
        manager = made.get();
        figure.canvasManager = *manager;
        layersFor(figure, *manager);
    }
    target_ = figure;
    // Listeners go only to layers already registered, so this has to follow `layersFor`. For a
    // figure seen before, it replaces the old listeners.
    manager->createTouchEvent();
    currentCanvasManager_ = *manager;
    toolbarManager().setCanvasManager(*manager);
}

void PaintingStep::layersFor(FitSkeleton& figure, CanvasManager& manager) {
    for (FitPart* part : figure.parts()) {
        if (!figure.setting().equalTo(part->name, "draw", "1")) continue;
        DisplayObject* picture = part->tiedImage.get();
        // Picture and layer share one group, with the picture put in first, so that the paint lies
        // over it and blends with it.
        Group& layers = display::newGroup(*part);
        layers.name = part->name;
        if (picture) layers.insert(*picture);
        auto& layer = layers.add<PaintLayer>(Size{part->originalW, part->originalH});
        layer.name = part->name;
        if (Image().getImageInfo(part->teidMaskPath)) {
            layer.maskPath = part->teidMaskPath;
            layer.setMask(listedMask(layer.maskPath));
            // The first touch reads the mask; it is read now.
            std::ignore = layer.isTouchedAt({});
        }
        manager.addCanvas(layer);
        // Its picture, and what draws a stamp into it, are made now rather than under the child's first stroke,
        // which they would hold up.
        shader::newCircle(layer.canvas(), {}, 1).fillColor = kUnseen;
        layer.invalidateCanvas();
        // Unpainted places, with colour and alpha 0, leave the picture as it is. Opaque paint
        // multiplies it: a channel of 0.5 over 0.8 gives 0.5 * 0.8 + 0.8 * (1 - 1) = 0.4.
        layer.blendMode = kPaintBlend;
        // The picture may bring its own place, scale and turn from the part. Resetting both
        // children makes them coincide at the group's origin, so paint lands on the spot that was
        // touched.
        for (DisplayObject* shown : layers.children()) {
            shown->setPosition({});
            shown->setScale(1);
            shown->setRotation(0);
            shown->isVisible = true;
        }
        part->tiedCanvasGroup = layers;
    }
    manager.group = figure;
}

void PaintingStep::appear() {
    const ScreenMetrics& metrics = screen();
    BrushBar& bar = toolbarManager();
    objectTransIn(bar, {.time = kBarInMs, .y = metrics.B - kBarShows * bar.contentHeight()});
    ui::SwitchButton& ok = close();
    objectTransIn(ok, {.time = kBarInMs, .y = metrics.T + kButtonShows * ok.contentHeight()});
    courseTab().isVisible = true;
    slideTab(true);
    // A second call would otherwise leave the earlier timer running, to pull the tab out before
    // its time.
    courseTimer_.cancel();
    courseTimer_ = timer_.performWithDelay(kTabStaysMs, [this] { slideTab(false); });
}

void PaintingStep::slideTab(bool in) {
    DisplayObject& tab = courseTab();
    // With a left edge of 0 and a tab 100 wide, x is 40 when in and -40 when out.
    const double x = screen().L + (in ? kTabShows : -kTabShows) * tab.width();
    // Set when the slide starts, not when it ends, so a tap in mid-slide turns the tab round.
    isTabIn_ = in;
    if (in) {
        objectTransIn(tab, {.time = kTabMs, .x = x});
    } else {
        objectTransOut(tab, {.time = kTabMs, .x = x});
    }
}

bool PaintingStep::onTabTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Began) return false;
    // Once the child has moved the tab, the automatic slide out must not undo that choice.
    courseTimer_.cancel();
    slideTab(!isTabIn_);
    return false;
}

void PaintingStep::confirm() {
    FitSkeleton* figure = target_.get();
    if (!figure) return;
    // Blocks a second save while this one runs; only a failed save makes the button touchable
    // again.
    close().setTouchable(false);
    display::cancelAllTouchEvent(host_.view);
    // The work runs from a callback, by which time the figure may be gone, so it is held by a
    // handle and checked again.
    ui::loading().start(*this, [this, figure = Handle<FitSkeleton>(*figure)] {
        if (!figure) return;
        saveToFile({.view = host_.view, .timers = host_.timerHelper, .courseType = host_.courseType}, *figure,
                   [this, step = Handle<PaintingStep>(*this)](const std::optional<std::string>& path) {
                       // Saving reports back later, perhaps after this step has ended, so the
                       // handle is tested before any member is used.
                       if (!step) return;
                       if (path) {
                           if (host_.onSaved) host_.onSaved(*path);
                           // On success the loading screen and the locked button stay as they are,
                           // and `onSaved` takes over with the path.
                           return;
                       }
                       // Nothing was saved and the child has been told: back to painting.
                       ui::loading().destroy();
                       close().switchBack();
                       close().setTouchable(true);
                   });
    });
}

void PaintingStep::clear() {
    // Pending timers call back into this step and its button, so they go first.
    timer_.clear();
    while (!canvasManagers_.empty()) {
        // Each manager is cleared before it is dropped, which takes its listeners off layers that
        // belong to the figure and may outlive it.
        canvasManagers_.back()->clear();
        canvasManagers_.pop_back();
    }
    if (toolbar_) toolbar_->clear();
    // Kept last, because removing the step may end it, and no member may be used after that.
    removeSelf();
}

}  // namespace tolvo::craft
