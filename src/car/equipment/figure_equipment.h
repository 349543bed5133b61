#pragma once

#include "car/catalogue/piece.h"
#include "car/equipment/equipment.h"
#include "car/physics/car_context.h"
#include "figures/game_role.h"

namespace tolvo::car {

/// An animated figure in a piece's place, which loops while it plays and otherwise stands still.
class FigureEquipment : public Equipment {
public:
    FigureEquipment(CarContext& ctx, const Piece& piece, const std::string& figurePath);

    void startPlay() final;
    void stopPlay() final;
    bool isPlaying() const final { return isPlaying_; }

protected:
    figures::AnimatedRole& role() const { return *role_; }

    virtual void play();
    virtual void rest() { role().resetAnim(); }
    virtual bool restartsWhilePlaying() const { return false; }

private:
    Handle<figures::AnimatedRole> role_;
    bool isPlaying_ = false;
};

class Airscrew : public FigureEquipment {
public:
    using FigureEquipment::FigureEquipment;

protected:
    bool restartsWhilePlaying() const override { return true; }
};

/// An animal or a person, centred on its piece.
class Passenger : public FigureEquipment {
public:
    Passenger(CarContext& ctx, const Piece& piece, const std::string& figurePath);
};

/// It fires while the child's car drives to the right.
class ExhaustPipe : public FigureEquipment {
public:
    /// `pipePart` is the part of the figure that lies on the piece.
    ExhaustPipe(CarContext& ctx, const Piece& piece, const std::string& figurePath, std::string_view pipePart);

protected:
    void play() override;
    void rest() override;
};

}  // namespace tolvo::car
