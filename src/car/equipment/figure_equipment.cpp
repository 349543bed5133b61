/*
 * Places an animated figure where a piece stands and switches it between playing and resting. The
 * base class keeps the playing flag and calls play or rest when it changes; subclasses supply the
 * animations. An exhaust pipe also switches itself on each frame by the car's speed.
 */
#include "car/equipment/figure_equipment.h"

#include "car/physics/physics_car.h"
#include "engine/time/clock.h"
#include "foundation/config/screen_metrics.h"

namespace tolvo::car {

FigureEquipment::FigureEquipment(CarContext& ctx, const Piece& piece, const std::string& figurePath)
    : role_(figures::newRole(ctx, *this, figurePath, 1)) {
    // A sticker's figure is drawn at the size of its picture. A brick's picture is fitted to the grid, and so is its
    // figure.
    const double fit = piece.isBrick() ? piece.width() / role().width() : screen().IPAD_PRO;
    const double scale = piece.xScale() * fit;
    // A negative x scale mirrors the figure, while its height stays upright.
    setScale({scale, std::abs(scale)});
    setPosition(piece.position());
    role().isVisible = true;
}

void FigureEquipment::startPlay() {
    // The flag is set before play runs, so an animation's callback already sees the new state. An
    // airscrew plays again even if it was on.
    if (!std::exchange(isPlaying_, true) || restartsWhilePlaying()) play();
}

void FigureEquipment::stopPlay() {
    if (std::exchange(isPlaying_, false)) rest();
}

void FigureEquipment::play() {
    role().playAnim("animation", {.loops = true});
}

Passenger::Passenger(CarContext& ctx, const Piece& piece, const std::string& figurePath)
    : FigureEquipment(ctx, piece, figurePath) {
    role().translate(-localBounds().center());
}

ExhaustPipe::ExhaustPipe(CarContext& ctx, const Piece& piece, const std::string& figurePath, std::string_view pipePart)
    : FigureEquipment(ctx, piece, figurePath) {
    const figures::FigurePart* pipe = role().spine().objectByUniqueName(pipePart);
    if (!pipe) throwError("the figure \"{}\" has no part \"{}\"", figurePath, pipePart);
    // Shifts the figure until the pipe part, not the figure's own origin, lies on the piece.
    role().translate(-contentToLocal(pipe->localToContent()));
    ExhaustPipe::rest();

    gameClock().enterFrame.listen(*this, [this, context = Handle(ctx)] {
        // Without a car the pipe keeps its state, so one that was started goes on firing.
        if (!context || !context->car) return;
        // The speed keeps its sign here, so reversing at -80 stops the pipe. Repeated calls in the
        // same state do nothing.
        context->car->getSpeed() < kWorkingSpeed ? stopPlay() : startPlay();
    });
}

void ExhaustPipe::play() {
    role().playAnim("dianhuo", {.onComplete = [this] {
                        // The ignition may run out while it is blended away.
                        if (isPlaying()) role().playAnim("fire", {.loops = true});
                    }});
}

void ExhaustPipe::rest() {
    role().playAnim("animation");
}

}  // namespace tolvo::car
