/*
 * Runs the gallery screen, a paged grid of saved cars whose cards depend on the current mode. A
 * change of mode is stored and the grid refreshed, and newCell then gives a card either its open
 * and replay actions or a single corner button that deletes or photographs. Deleting takes the car
 * out of storage and out of cars_, slides the later cards up by one place and rebuilds the grid
 * when they have arrived.
 */
#include "menus/gallery/scene_gallery.h"

#include <algorithm>

#include "car/document/saved_cars.h"
#include "engine/display/display.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/log/logger.h"
#include "foundation/touch/screen_cover.h"
#include "menus/common/cards.h"
#include "menus/common/select_bkg.h"
#include "menus/gallery/gallery_entry_select.h"
#include "menus/gallery/operation_preview.h"
#include "menus/gallery/photo_shoot.h"
#include "ui/views/pagers.h"

namespace tolvo::menus {
namespace {

constexpr double kRevealAfterMs = 200;
constexpr double kCloseGapMs = 200;
constexpr double kPageNumberSize = 65;
constexpr double kFilmAlpha = 0.7;

void addCarPicture(Group& card, const std::string& carName) {
    try {
        fitToCarCard(display::newImage(card, car::CarFolder::saved(carName).thumb()));
    } catch (const Error& error) {
        // The card stays, so that the car can still be opened or deleted.
        Log().debug(error.what());
    }
}

}  // namespace

void SceneGallery::onCreate() {
    ui::setGameBackScene(ui::WhichScene::Current);
    cues_.init();
    cues_.startCommonBg();
    const SelectBkg background(view());
    background.setRoadLineVisible(true);

    for (const auto& entry : car::SavedCars().list()) cars_.push_back(entry.name);
    // After this an index into cars_ no longer matches the order of the saved list, which is why
    // cars are opened and removed by name.
    std::ranges::reverse(cars_);
    // The grid has to come before the buttons, because the listener that addButtons sets on the
    // switches uses scrollView_. It also needs cars_ filled, since the cell count is taken from
    // it.
    addGrid(background.getNumberPagePosition());
    addButtons();
    liftOverlayAfter(kRevealAfterMs);
}

void SceneGallery::onHide(ScenePhase phase) {
    // Acting on the one phase keeps the sounds from being destroyed again when a later phase of
    // the same hiding is reported.
    if (phase == ScenePhase::Will) cues_.destroy();
}

void SceneGallery::addGrid(Vec2 pageNumberPosition) {
    scrollView_ = newCarGrid(view(), static_cast<int>(cars_.size()));
    scrollView_->setLazyLoading(true);
    scrollView_->attachCellRender([this](const ui::GridCell& cell, auto&) -> auto& { return newCell(cell.id); });

    auto& number = view().add<ui::NumberPager>(kPageNumberSize * screen().IPAD_PRO, " / ");
    number.setPosition(pageNumberPosition);
    ui::showPagesIn(number, *scrollView_);

    // The page first, so that no other is drawn in vain.
    scrollView_->swithToPageImmediatly(info.pageNo.value_or(1));
    scrollView_->render();
}

void SceneGallery::addButtons() {
    auto& switches = view().add<ModeSwitches>();
    switches.changed.listen(*this, [this](GalleryMode mode) {
        mode_ = mode;
        scrollView_->refresh();
    });
    // The back button is lined up with the switches, so they must have been placed first.
    addBackButton(leadingTo(ui::scene_info::home())).setY(switches.rowY());
}

DisplayObject& SceneGallery::newCell(int index) {
    // The grid may ask for more cells than there are cars: with five cars, index 5 and above get a
    // blank card that has no handler.
    if (index >= std::ssize(cars_)) return newCard(view(), carCardBase());

    const std::string& carName = cars_[index];
    // The name is copied into the handler, since the reference into cars_ would not survive an
    // erase.
    const auto choose = [this, carName](const ui::ButtonView& chosen) {
        GalleryEntrySelect::openForCar(*this, chosen, carName, scrollView_->getCurrentPageNo());
    };
    const bool isNormal = mode_ == GalleryMode::Normal;
    // Outside Normal the card itself gets an empty handler, which leaves the corner button as its
    // only action.
    ui::ButtonView& card = newCard(view(), carCardBase(), isNormal ? onTapEnd(choose) : ui::ButtonHandler());
    card.name = "car " + carName;
    addCarPicture(card, carName);
    if (isNormal) {
        addFilmButton(card, carName);
    } else {
        addModeButton(card, carName);
    }
    return card;
}

void SceneGallery::addFilmButton(Group& card, const std::string& carName) {
    // The record need not exist, as the preview then makes its steps from the car's document.
    const auto replay = [this, carName] { OperationPreview::open(*this, car::CarFolder::saved(carName).record()); };
    ui::ButtonView& film = newFilmButton(card, carCardSize(), replay);
    film.name = "replay " + carName;
    film.setAlpha(kFilmAlpha);
}

void SceneGallery::addModeButton(Group& card, const std::string& carName) {
    // Fixed when the button is made, so that its act agrees with its picture and name even if
    // mode_ changes before the card is replaced.
    const bool deletes = mode_ == GalleryMode::Delete;
    const auto act = [this, deletes, carName](const ui::ButtonEvent&) {
        return deletes ? deleteCar(carName) : photograph(carName);
    };
    ui::ButtonView& button = ui::newButton(card, {.type = ui::ButtonType::QuorButton,
                                                  .defaultImage = modePicture(mode_),
                                                  .overScale = kBarelyPressedScale,
                                                  .normalTouchBounds = true,
                                                  .onEvent = ui::byPhase({}, act)});
    // On the card's corner, or as near to it as leaves the outermost button whole on a narrow screen.
    const double overhang = std::max(0.0, button.width() / 2 - scrollView_->getBoundary().paddingX);
    // A button 80 wide with a page padding of 30 overhangs by 40 - 30 = 10 and is moved 10
    // inwards; with a padding of 40 or more it sits right on the corner.
    button.setPosition({carCardSize().width / 2 - overhang, -carCardSize().height / 2});
    button.name = (deletes ? "delete " : "capture ") + carName;
}

void SceneGallery::photograph(const std::string& carName) {
    cues_.camera();
    view().add<PhotoShoot>(car::CarFolder::saved(carName));
}

void SceneGallery::deleteCar(const std::string& carName) {
    const auto found = std::ranges::find(cars_, carName);
    // An unknown name or a refused removal ends here, before any sound or movement, so the grid
    // goes on showing what is stored.
    if (found == cars_.end() || !car::SavedCars().remove(carName)) return;
    cues_.deleteCar();
    // The index must be worked out before the erase, which invalidates the iterator.
    closeGap(static_cast<int>(found - cars_.begin()));
    cars_.erase(found);

    // Until the grid is rebuilt, the cards slide under the finger that has just deleted one.
    Owner& shifting = attach<Owner>();
    SCREEN_COVER().raise(shifting);
    scrollView_->setScrollAble(false);
    // The wait is as long as the slide in closeGap, so the rebuild does not cut the movement
    // short.
    timerMgr.setTimeout(kCloseGapMs, [this, &shifting] {
        detach(shifting);
        rebuildGrid();
    });
}

// Sends each later card to the place of the cell before it: when index 2 of five goes, card 3
// moves to place 2 and card 4 to place 3. This relies on a cell's id being its index in the span.
void SceneGallery::closeGap(int index) {
    const auto cells = scrollView_->getCells();
    for (const ui::GridCell& cell : cells.subspan(index + 1)) {
        // With lazy loading a cell may not have a card yet, and then there is nothing to slide.
        if (!cell.displayObject) continue;
        const Vec2 to = cells[cell.id - 1].position;
        transMgr.add(*cell.displayObject, {.time = kCloseGapMs, .x = to.x, .y = to.y});
    }
    removeObject(cells[index].displayObject);
}

void SceneGallery::rebuildGrid() {
    // With the last car gone there is no grid worth rebuilding, so the screen goes back home
    // instead.
    if (cars_.empty()) return ui::gotoScene(ui::scene_info::home(), ui::transition::back());
    scrollView_->adjustCellNum(static_cast<int>(cars_.size()));
    scrollView_->setScrollAble(true);
    scrollView_->swithToPage(scrollView_->getCurrentPageNo());
}

}  // namespace tolvo::menus
