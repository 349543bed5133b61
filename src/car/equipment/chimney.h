#pragma once

#include "car/catalogue/equip_names.h"
#include "car/equipment/equipment.h"
#include "car/physics/car_context.h"
#include "engine/particles/emitter.h"

namespace tolvo::car {

/// A chimney that smokes, or blows bubbles, while the child's car drives either way.
class Chimney : public Equipment {
public:
    /// `kind` is one of the three stacks.
    Chimney(CarContext& ctx, const Piece& piece, EquipKind kind);

    void startPlay() override { emitter_->start(); }
    void stopPlay() override { emitter_->stop(); }
    bool isPlaying() const override { return emitter_->isEmitting(); }

    const Emitter& emitter() const { return *emitter_; }

private:
    void followCar();

    Handle<CarContext> ctx_;
    Handle<Emitter> emitter_;
    /// Particles a second at working speed, and below it for each unit of drive speed.
    double fullRate_ = 0;
    double idleRate_ = 0;
};

}  // namespace tolvo::car
