#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace tolvo::devtools {

/// A parallax camera: a group of named layers that it moves, each by its own ratio, so that a focus stays in the
/// middle of the screen. Each step covers 1 ÷ `damping` of the way that is left.
class Vista : public Group {
public:
    /// A bound that is given as `false`: none on that side.
    static constexpr std::optional<double> kNoBound = std::nullopt;

    /// The layer with the ratios; the first always moves with ratios 1 and 1.
    struct Layer {
        Handle<Group> group;
        std::string name;
        double xParallax = 1;
        double yParallax = 1;
        /// Where the layer last put the view point: minus it.
        Vec2 offset;
    };

    double damping = 1;
    bool snapWhenFocused = true;
    /// Layer 1's place after the last step.
    std::optional<Vec2> scroll;

    /// Takes `group`, or a new one. Every layer after the first is drawn behind those before it.
    Group& addLayer(const std::string& name, Group* group = nullptr, double xParallax = 1, double yParallax = 1);
    /// Null for a name that no layer has.
    Group* getLayer(const std::string& name) const;
    /// Counts from 1.
    Group& layer(int index) const { return *layers_.at(index - 1).group; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    const std::vector<Layer>& layers() const { return layers_; }

    /// Each value is a bound or `kNoBound`.
    void setBounds(std::optional<double> xMin, std::optional<double> xMax, std::optional<double> yMin,
                   std::optional<double> yMax);
    /// A given focus replaces the old one; then a snap, when `snapWhenFocused`.
    void setFocus(DisplayObject* object);
    /// One step that covers the whole way.
    void snap();
    /// Focuses on a point of its own, which the caller may move, and tracks it.
    Vec2& toPoint(Vec2 point);
    /// Steps every frame from now on; a second call adds nothing.
    void track();
    void cancel() { tracking_.disconnect(); }
    bool isTracking() const { return tracking_.isConnected(); }
    /// The camera step.
    void trackFocus();
    /// Takes the object out of the layer of the given index, from 1.
    void remove(DisplayObject& object, int layerIndex);
    /// Stops tracking, and removes every layer's children and then the view.
    bool destroy();

    Vec2 viewPoint() const { return view_; }

private:
    struct Bounds1D {
        double min = -std::numeric_limits<double>::infinity();
        double max = std::numeric_limits<double>::infinity();
    };

    void rescale(Bounds1D given, double scale, Bounds1D& scaled) const;
    Vec2 focusPoint() const;

    std::vector<Layer> layers_;
    double trackingLevel_ = 1;
    double dampingCopy_ = 1;
    Vec2 storedScale_{1, 1};
    Vec2 add_;
    Bounds1D boundsX_, boundsY_;
    Bounds1D scaledX_, scaledY_;
    Handle<DisplayObject> focus_;
    /// A point that the camera follows in place of an object.
    std::optional<Vec2> focusPoint_;
    Vec2 view_;
    Connection tracking_;
    bool hasCentre_ = false;
};

}  // namespace tolvo::devtools
