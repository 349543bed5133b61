#pragma once

#include "track/script/level_context.h"

namespace tolvo::track {

/// The track's camera. It follows on both axes, and its glides gather speed, so they catch up with a moving car.
class CameraManager : public LockableCamera {
public:
    using LockableCamera::LockableCamera;

    void start() { track(); }
    void pause() { stopTrack(); }
    const std::vector<CameraLayer>& getAllLayer() { return layers(); }

    /// Locks or frees an axis of every layer. Freed, the camera glides back to its focus.
    void lockX(bool isLocked) override { lock(&LayerOptions::lockX, isLocked); }
    void lockY(bool isLocked) override { lock(&LayerOptions::lockY, isLocked); }

    bool faceTo(DisplayObject& object, double speed, Callback onDone = {}) override;

private:
    Vec2 calculateOffset() const override { return position() - getFocusObject()->localToContent(); }
    void lock(bool LayerOptions::*axis, bool isLocked);

    /// The share of the way left that the glide makes in its next frame.
    double glideShare_ = 0;
};

}  // namespace tolvo::track
