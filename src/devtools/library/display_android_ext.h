#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/device/device.h"
#include "engine/display/snapshot.h"
#include "engine/time/timers.h"

/// On Android a snapshot's picture can be lost while the app is away, so every snapshot and capture keeps a PNG copy
/// in the temporary folder, and the snapshots are drawn again from their copies when the app comes back. On other
/// platforms the snapshots and captures are the plain ones and nothing is written.
namespace tolvo::devtools::display_android_ext {

/// The folder of the copies, in the temporary folder.
inline constexpr std::string_view kFolder = "tmp_for_android";
inline constexpr double kSaveDelay = 20;

class SnapshotCache;

/// A snapshot that keeps a copy of itself on Android. A caller that has drawn into it sets `shouldSave` and calls
/// `save2file`. Its copy goes with it.
class CachedSnapshot : public Snapshot {
public:
    CachedSnapshot(Size size, bool keepsCopies);

    /// "tmp_for_android/" + its identity + the time in whole seconds + ".png"; empty off Android.
    const std::string& name_time_unique() const { return file_; }
    /// Its next `save2file` writes the copy.
    bool shouldSave = false;
    /// Writes the copy 20 ms from now, showing the snapshot at full alpha meanwhile. A later request within those
    /// 20 ms postpones the copy and keeps the alpha that the first found.
    void save2file();
    /// Draws the snapshot again from its copy, when there is one.
    void resume();

protected:
    void beforeRemove() override;

private:
    FilePath copy() const { return {file_, BaseDir::Temporary}; }

    std::string file_;
    double prevAlpha_ = 1;
    Timer saving_;
};

/// Makes the snapshots and captures, and keeps the pool of snapshots that it draws again on a resume. It ends, and
/// removes its copies, with its owner.
class SnapshotCache : public Owner {
public:
    SnapshotCache();

    CachedSnapshot& newSnapshot(Group& parent, Size size);
    /// On Android these give a picture read back from a copy, which goes with the picture.
    Picture& capture(Group& parent, const DisplayObject& object);
    Picture& captureScreen(Group& parent);
    Picture& captureBounds(Group& parent, const Bounds& area);

    /// Removes every copy, and empties the pool. Nothing off Android.
    void clearCache();
    void callWhenAndroid(const std::function<void()>& work) const;
    /// The app's suspend and resume.
    void system(ApplicationEvent event);
    /// Draws every pooled snapshot that is still shown, and forgets the others.
    void whenResume();
    std::function<void()> whenSuspend;

    bool isAndroid() const { return isAndroid_; }
    int poolSize() const { return static_cast<int>(snapshotPool_.size()); }

protected:
    void onEnd() override { clearCache(); }

private:
    Picture& readBack(Group& parent, const std::function<Status(const FilePath&)>& save, Size size);

    bool isAndroid_;
    int captures_ = 0;
    std::map<std::string, Handle<CachedSnapshot>> snapshotPool_;
};

}  // namespace tolvo::devtools::display_android_ext
