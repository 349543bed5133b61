#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/canvas_texture.h"

namespace tolvo::painting {

/// The two textures of a canvas that composes each stroke apart and lands it in the picture whole, at one
/// opacity however often its stamps overlap. Both have their origin at their centre.
///
/// It keeps what it has landed, stroke by stroke, so that it can draw the whole picture again once a device has
/// dropped its textures; only clearing forgets it.
class StrokeLayers {
public:
    explicit StrokeLayers(Size size);
    StrokeLayers(const StrokeLayers&) = delete;
    StrokeLayers& operator=(const StrokeLayers&) = delete;
    ~StrokeLayers();

    /// The picture, and the stroke being drawn.
    const std::shared_ptr<CanvasTexture>& committed() const { return committed_; }
    const std::shared_ptr<CanvasTexture>& stroke() const { return stroke_; }

    /// Empties the stroke texture for a new stroke.
    void start();
    /// Draws an object into the stroke, or straight into the picture.
    void drawStroke(DisplayObject& object);
    void drawCommitted(DisplayObject& object);
    /// Lands the stroke in the picture at `alpha`. The stroke texture still shows it until the next start.
    void commit(double alpha);
    /// Leaves both transparent and forgets what they held.
    void clear();
    /// Draws the picture again from what was landed, and then the stroke under way.
    void redraw();

private:
    /// Objects drawn straight into the picture, or the stamps of a stroke that landed at `strokeAlpha`.
    struct Entry {
        Owned<Group> objects = makeOwned<Group>();
        std::optional<double> strokeAlpha;
    };

    /// Moves what `texture` keeps into the picture's history.
    void keep(CanvasTexture& texture, std::optional<double> strokeAlpha);
    /// Draws the stroke texture into the picture at `alpha`.
    void land(double alpha);

    Size size_;
    std::shared_ptr<CanvasTexture> committed_;
    std::shared_ptr<CanvasTexture> stroke_;
    std::vector<Entry> history_;
};

/// Moves the children of one group on top of another's.
void moveChildren(Group& from, Group& to);

}  // namespace tolvo::painting
