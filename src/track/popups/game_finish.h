#pragma once

#include "car/physics/car_context.h"
#include "track/popups/level_popup.h"

namespace tolvo::track {

/// The popup of a finished level, named "finishPopup", in which a copy of the child's car drives on. Its buttons
/// are "back", "edit", "replay" and "next".
class GameFinish : public LevelPopup {
public:
    struct Choices {
        Callback onBack;
        Callback onEdit;
        Callback onRestart;
        Callback onNext;
    };

    /// Opens the next level, if this was the highest open one and had enough stars, and lets the physics world run.
    /// Of `level` it reads the car's folder and the sounds; it runs in a context of its own, which ends with it.
    static GameFinish& create(const car::CarContext& level, Group& parent, int stars, const Choices& choices);
    /// Keeps its pictures loaded until the level documents' shared textures are cleared.
    static void preloadTexture();

    /// For `create`.
    GameFinish(Owned<car::CarContext> ctx, int stars, const Choices& choices);

private:
    void beforeRemove() override;
    void addButtons(Size base, int stars, const Choices& choices);

    Owned<car::CarContext> ctx_;
};

}  // namespace tolvo::track
