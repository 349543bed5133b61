#pragma once

#include <optional>
#include <vector>

#include "car/record/operation_player.h"
#include "ui/screens/scene_helper.h"

namespace tolvo::menus {

/// A white page over the whole screen on which a car is built again, piece by piece. It lies on the stage, and goes
/// at its close button or with its screen.
class OperationPreview : public Container {
public:
    static constexpr double kFadeInMs = 250;

    /// `file` is a car's "record.json", which need not exist, or its "data.json".
    OperationPreview(ui::MyScene& scene, const FilePath& file);

    /// Puts one on the stage, fades it in and then plays it.
    static OperationPreview& open(ui::MyScene& scene, const FilePath& file);

    /// Steps that add the pieces of the car's document in turn; nothing when there is a record to play instead.
    static std::optional<std::vector<car::OperationStep>> checkDataFile(const FilePath& file);

    /// No touch reaches the page while it fades in or out.
    void popup(Callback done = {}, double time = kFadeInMs, Easing easing = easing::linear);
    void onClose(Callback done);
    void play(double intervalMs = car::OperationPlayer::kDefaultIntervalMs, Callback onComplete = {}) const;

private:
    void addCloseButton(Group& page);

    Handle<TransitionManager> transMgr_;
    Handle<car::OperationPlayer> player_;
    Handle<DisplayObject> topBlocker_;
};

}  // namespace tolvo::menus
