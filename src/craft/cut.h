#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "craft/craft_host.h"
#include "craft/craft_records.h"
#include "craft/cut_layout.h"

namespace tolvo::craft {

class CutMaterial;

/// Leads the child through a figure's material sheets: lays them out, lets the child pick one, and then cuts every
/// piece of it and of every other sheet in turn, handing each cut image to the screen. The screen places the cut
/// manager; a subclass overrides the hooks, and `create` runs `build` once it is in the tree.
class CutManager : public Group {
public:
    static constexpr double kSlideTime = 500;

    CutManager(CraftHost& host, CutInfo info);

    template <std::derived_from<CutManager> T = CutManager>
    static T& create(Group& parent, CraftHost& host, CutInfo info) {
        T& manager = parent.add<T>(host, std::move(info));
        static_cast<CutManager&>(manager).build();
        return manager;
    }

    /// Runs once, as the object is made, after it is in the tree.
    /// Builds the sheets; a subclass calls this first and then adds to what it made.
    virtual void build();

    /// Clears every sheet and removes the cut manager. Harmless twice.
    void clear();
    bool isAlive() const { return !isRemoved(); }

    /// The sheets, in the order of the material layout.
    std::vector<CutMaterial*> allMaterials() const;
    const CutLayout& layoutInfo() const { return *layoutInfo_; }
    /// Sheet name to its parts in cutting order.
    const std::map<std::string, std::vector<std::string>>& materialsInfo() const { return materialsInfo_; }
    const CutInfo& info() const { return info_; }

protected:
    /// The touch handler of every sheet: a tap picks it.
    virtual bool touch(CutMaterial& sheet, const TouchEvent& event);
    /// A sheet's last piece is cut: the next sheet comes in, or cutting is over.
    virtual void onComplete(CutMaterial& sheet);

    /// Picks the sheet: it slides to the second screen while `parent` slides one screen left.
    void pick(CutMaterial& sheet);
    /// Fixes the ring order from the picked sheet: k, k - 1, ..., 1, then N, ..., k + 1.
    void chainFrom(const CutMaterial& picked);

    CraftHost& host_;
    CutInfo info_;

private:
    std::unique_ptr<CutLayout> layoutInfo_;
    std::map<std::string, std::vector<std::string>> materialsInfo_;
    std::vector<Handle<CutMaterial>> allMaterials_;
    std::vector<Connection> sheetTouches_;
    bool picked_ = false;
};

/// The ring order of N sheets when sheet `picked` is chosen, both counted from 0.
std::vector<int> ringOrder(int count, int picked);

}  // namespace tolvo::craft
