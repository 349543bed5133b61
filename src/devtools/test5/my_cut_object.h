#pragma once

#include "craft/cut_object.h"
#include "devtools/test5/recording.h"

namespace tolvo::devtools {

/// A piece of the outline recorder: its dots are tapped, or passed by dragging the drag dot, to record the path,
/// and it is never finished by tracing; "next" ends it.
class MyCutObject : public craft::CutObject {
public:
    MyCutObject(craft::CraftHost& host, craft::CutObjectInfo info, Recording& recording);

    static craft::CutObjectClass classFor(Recording& recording);

    void build() override;

    void startToCut() override;
    bool checkFinished() override;
    void piecesCut() override;

    /// Every dot black again.
    void resetAllDot();
    /// Ends the piece at once and hands its cut image on.
    void recordComplete();

    /// The path's vertex of a dot.
    Vec2 vertexOf(int dotId) const { return tiedPath_.at(dotId); }
    int numDots() const { return tiedPath_.size() - 1; }

private:
    void onDotTap(craft::EdgeMark& dot);
    void mark(int dotId, Color color);
    void record(int dotId, Color color);

    Recording& recording_;
    /// The vertices, kept past the cut for the save.
    craft::CutPath tiedPath_;
    Handle<craft::EdgeMark> lastTapped_;
};

}  // namespace tolvo::devtools
