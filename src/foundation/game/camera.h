#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"

namespace tolvo {

struct LayerOptions {
    /// The layer's share of every move and zoom. At 0 it stands still.
    double moveRatio = 1;
    bool lockX = false;
    bool lockY = false;
    bool lockScale = false;
};

struct CameraLayer {
    std::string name;
    Handle<Group> group;
    LayerOptions options;
};

/// Holds one object, the focus, at a fixed point of the screen by moving the layers of a view, each by its own
/// share. It ends with the view. A subclass may change how it measures, glides and steps.
class Camera : public Owner {
public:
    static constexpr double kDefaultSpeed = 0.08;

    explicit Camera(Group& view);

    Group& getView() const { return *view_; }
    /// The point on screen where the focus's origin is held; at first the canvas's centre.
    void setPosition(Vec2 onScreen) { position_ = onScreen; }
    Vec2 position() const { return position_; }

    /// The caller puts the group into the view.
    void addLayer(const std::string& name, Group& group, LayerOptions options = {});
    /// Throws when there is no such layer.
    Group& getLayer(std::string_view name) const;
    /// Removes the layer's group from the display too.
    void rmoveLayer(std::string_view name);

    /// The first focus, or the present one again, is taken at once; the camera glides to any other.
    void setFocus(DisplayObject& object, double speed = kDefaultSpeed, Callback onDone = {});
    DisplayObject* getFocusObject() const { return focus_.get(); }
    /// Makes `object` the focus and glides to it, by the share `speed` of the way left each frame. False, and no
    /// `onDone`, when it is there already.
    virtual bool faceTo(DisplayObject& object, double speed, Callback onDone = {});

    /// Zooms until the main layer has the scale `target`, by the share `speedRatio` of the way left each frame.
    /// Each layer zooms about its own origin.
    void scale(const std::string& mainLayerName, double target, double speedRatio, Callback onComplete = {});
    bool isScaling() const { return zoom_.has_value(); }

    /// One frame of zooming and following.
    virtual void update();
    /// Runs `update` every frame.
    void track();
    void stopTrack() { tracking_.disconnect(); }
    /// Removes the view with all that is in it.
    void removeSelf() { removeObject(view_); }

    /// Between the screen and a layer, or the view when no layer is named. Neither minds rotation, and
    /// `world2Screen` adds the layer's offset before it scales.
    Vec2 screen2World(Vec2 point, std::string_view layerName = {}) const;
    Vec2 world2Screen(Vec2 point, std::string_view layerName = {}) const;

    void setBoundary(double width) { boundaryWidth_ = width; }
    /// Slides the view to one end of the boundary, and its layers back by their shares.
    void moveToxMin(double windowWidth) { slideView(slackFor(windowWidth)); }
    void moveToxMax(double windowWidth) { slideView(-slackFor(windowWidth)); }

protected:
    /// The move on screen that would bring the focus to its point. Here the camera follows up and down only while
    /// the focus's own y lies above that point.
    virtual Vec2 calculateOffset() const;
    /// Moves every layer by its share of a move on screen.
    void viewTracking(Vec2 offset);
    /// Runs `step` every frame in place of plain following; an empty one ends the glide. A step may call this.
    void setGlide(Callback step);
    bool isGliding() const { return glide_ != nullptr; }
    void setFocusObject(DisplayObject& object) { focus_ = object; }
    std::vector<CameraLayer>& layers() { return layers_; }

private:
    struct ZoomGoal {
        std::string mainLayerName;
        double scale = 1;
        double speedRatio = 0;
        Callback onComplete;
    };

    void stepZoom(const ZoomGoal& zoom);
    const Group& spaceOf(std::string_view layerName) const;
    double slackFor(double windowWidth) const;
    void slideView(double distance);

    Handle<Group> view_;
    std::vector<CameraLayer> layers_;
    Vec2 position_;
    Handle<DisplayObject> focus_;
    std::shared_ptr<const Callback> glide_;
    std::optional<ZoomGoal> zoom_;
    double boundaryWidth_ = 0;
    Connection tracking_;
};

}  // namespace tolvo
