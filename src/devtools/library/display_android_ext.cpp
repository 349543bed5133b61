/*
 * Writes, reads back and removes the PNG files that stand behind snapshots and captures on
 * Android. `SnapshotCache` makes the folder when it is built and pools each snapshot under its
 * file name; the snapshot then saves itself after a short delay. A resume event sweeps the pool,
 * redrawing the snapshots that still have a parent and dropping the rest. Captures are saved at
 * once, loaded into a new picture, and deleted when that picture is finalized.
 */
#include "devtools/library/display_android_ext.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/display/display.h"
#include "engine/files/files.h"
#include "engine/time/clock.h"
#include "foundation/config/platform.h"
#include "foundation/helpers/display_tree.h"
#include "foundation/log/logger.h"

namespace tolvo::devtools::display_android_ext {

namespace {

/// Wipes what lies under it, colour and alpha.
constexpr BlendMode kWipe{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

// Times within one second give the same number, 12345 ms and 12999 ms both giving 12, so the
// identity has to tell such names apart.
std::string uniqueName(std::string_view identity) {
    const auto seconds = static_cast<long long>(std::floor(gameClock().now() / 1000));
    return fmt::format("{}/{}{}.png", kFolder, identity, seconds);
}

void removeCopy(const FilePath& file) {
    if (const Status removed = files().removeTree(file); !removed) Log().error(removed.reason());
}

}  // namespace

// The object's address is the identity, so two living snapshots cannot share a file. An empty name
// is what turns saving, redrawing and removal off.
CachedSnapshot::CachedSnapshot(Size size, bool keepsCopies) : Snapshot(size) {
    if (keepsCopies) file_ = uniqueName(fmt::format("{}", fmt::ptr(this)));
}

void CachedSnapshot::save2file() {
    if (file_.empty() || !shouldSave) return;
    shouldSave = false;
    // While a copy is on its way the snapshot shows at 1, which is not its own alpha.
    if (!saving_.isActive()) prevAlpha_ = std::min(alpha(), 1.0);
    setAlpha(1);
    // Dropping the pending timer makes several requests in a row end in one write.
    saving_.cancel();
    saving_ = timers().after(*this, kSaveDelay, [this] {
        if (const Status saved = display::save(*this, copy()); !saved) Log().error(saved.reason());
        // The smaller value respects a change made during the wait. With 0.8 remembered, an alpha
        // still at 1 returns to 0.8, while one that the caller has lowered to 0.3 stays at 0.3.
        setAlpha(std::min(prevAlpha_, alpha()));
    });
}

void CachedSnapshot::resume() {
    if (file_.empty() || !files().exists(copy())) return;
    clearChildren(cache());
    const Size size = contentBounds().size();
    // The blend multiplies what is already there by one minus the rectangle's alpha, so where the
    // rectangle is opaque nothing of the old picture remains under the copy.
    Rect& wipe = display::newRect(canvas(), {}, size);
    wipe.blendMode = kWipe;
    Picture& picture = display::newImageRect(canvas(), copy(), size);
    // The picture takes the inverse of the snapshot's world rotation and scale, so that the two
    // cancel out: at a world scale of 2 it is drawn at 0.5.
    picture.setRotation(-getWorldRotation(*this));
    const Vec2 scale = getWorldScale(*this);
    picture.setScale({1 / scale.x, 1 / scale.y});
    invalidateCanvas();
}

void CachedSnapshot::beforeRemove() {
    // The timer goes first, or a pending save could write the file again after its removal.
    saving_.cancel();
    if (!file_.empty()) removeCopy(copy());
    Snapshot::beforeRemove();
}

SnapshotCache::SnapshotCache() : isAndroid_(platform::isAndroid()) {
    callWhenAndroid([] {
        if (const Status made = files().makeFolders({std::string(kFolder), BaseDir::Temporary}); !made) {
            Log().error(made.reason());
        }
    });
    device().applicationEvent.listen(*this, [this](ApplicationEvent event) { system(event); });
}

CachedSnapshot& SnapshotCache::newSnapshot(Group& parent, Size size) {
    CachedSnapshot& snapshot = parent.add<CachedSnapshot>(size, isAndroid_);
    if (isAndroid_) {
        // The pool holds a handle and the parent holds the snapshot, so an entry can outlive its
        // object; `whenResume` checks for that.
        snapshotPool_[snapshot.name_time_unique()] = snapshot;
        snapshot.shouldSave = true;
        snapshot.save2file();
    }
    return snapshot;
}

Picture& SnapshotCache::readBack(Group& parent, const std::function<Status(const FilePath&)>& save, Size size) {
    // Two captures may share a parent and a second, so each takes a number of its own.
    const FilePath file{uniqueName(fmt::format("{}-{}", fmt::ptr(this), ++captures_)), BaseDir::Temporary};
    // A failed save throws here, where a snapshot only logs it, because the returned picture is
    // loaded from this very file.
    if (const Status saved = save(file); !saved) throwError("cannot keep a copy of a capture: {}", saved.reason());
    Picture& picture = display::newImageRect(parent, file, size);
    // The copy belongs to the picture.
    picture.finalize.listen(*this, [file] { removeCopy(file); });
    return picture;
}

Picture& SnapshotCache::capture(Group& parent, const DisplayObject& object) {
    if (!isAndroid_) return display::capture(parent, object);
    return readBack(
        parent, [&object](const FilePath& file) { return display::save(object, file); }, object.contentBounds().size());
}

Picture& SnapshotCache::captureScreen(Group& parent) {
    if (!isAndroid_) return display::captureScreen(parent);
    return captureBounds(parent, device().info().visibleArea());
}

Picture& SnapshotCache::captureBounds(Group& parent, const Bounds& area) {
    if (!isAndroid_) return display::captureBounds(parent, area);
    // The raw shot needs a place on the stage until it has been saved. It goes once the picture
    // read back from the file exists.
    Group& scratch = display::newGroup(stage());
    Picture& shot = display::captureBounds(scratch, area);
    Picture& picture = readBack(
        parent, [&shot](const FilePath& file) { return display::save(shot, file); }, area.size());
    scratch.removeSelf();
    return picture;
}

void SnapshotCache::clearCache() {
    if (!isAndroid_) return;
    const FilePath folder{std::string(kFolder), BaseDir::Temporary};
    // A folder that cannot be listed counts as empty.
    for (const FolderEntry& entry : files().list(folder).value_or(std::vector<FolderEntry>{})) {
        removeCopy(folder / entry.name);
    }
    // Snapshots still on show leave the pool too, so a later resume does not redraw them.
    snapshotPool_.clear();
}

void SnapshotCache::callWhenAndroid(const std::function<void()>& work) const {
    if (isAndroid_) work();
}

void SnapshotCache::system(ApplicationEvent event) {
    if (event == ApplicationEvent::Suspend && whenSuspend) whenSuspend();
    if (event == ApplicationEvent::Resume) whenResume();
}

void SnapshotCache::whenResume() {
    // The predicate does the redrawing as well as the choosing, so one pass over the pool is
    // enough.
    std::erase_if(snapshotPool_, [](const auto& entry) {
        CachedSnapshot* snapshot = entry.second.get();
        if (!snapshot || !snapshot->parent()) return true;
        snapshot->resume();
        return false;
    });
}

}  // namespace tolvo::devtools::display_android_ext
