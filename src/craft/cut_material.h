#pragma once

#include <string>
#include <vector>

#include "craft/craft_host.h"
#include "craft/craft_records.h"
#include "engine/display/snapshot.h"

namespace tolvo::craft {

class CutObject;

/// One material sheet: the sheet group, with a background canvas and a foreground canvas that the cuts erase
/// from, and its pieces over them in cutting order. The base class draws nothing into the canvases: a host's
/// subclass draws the sheet.
class CutMaterial : public Group {
public:
    CutMaterial(CraftHost& host, CutMaterialInfo info);

    template <std::derived_from<CutMaterial> T = CutMaterial>
    static MaterialClass classOf() {
        return [](Group& parent, CraftHost& host, CutMaterialInfo info) -> CutMaterial& {
            T& sheet = parent.add<T>(host, std::move(info));
            static_cast<CutMaterial&>(sheet).build();
            return sheet;
        };
    }

    /// Runs once, as the object is made, after it is in the tree.
    /// Makes the canvases and the pieces; a subclass calls this first and then adds to what it made.
    virtual void build();

    /// Erases the object's shape from the foreground canvas, or the background one. The object is used up.
    void cut(DisplayObject& object);
    void backgroundCut(DisplayObject& object);

    /// A piece is cut: hands the image on, starts the next piece or ends the sheet, and clears the piece.
    virtual void onComplete(CutObject& piece, CutImage& cutImage);
    /// Clears the pieces still held and removes the sheet. Harmless twice.
    void clear();

    const CutMaterialInfo& info() const { return info_; }
    const std::string& imagePath() const { return info_.imagePath; }
    const PartLayout& tiedInfo() const { return info_.objInfo; }
    Snapshot& tiedBgCanvas() const { return *tiedBgCanvas_; }
    Snapshot& tiedCanvas() const { return *tiedCanvas_; }
    /// The size taken for the sheet picture, centred on the sheet's origin.
    Size materialWH() const;
    /// The pieces not yet cleared, in cutting order.
    std::vector<CutObject*> allCutObjects() const;
    CutObject* firstCutObject() const;

    Handle<CutMaterial> nextMaterial;

protected:
    CraftHost& host_;
    CutMaterialInfo info_;

private:
    void erase(Snapshot& canvas, DisplayObject& object);

    Handle<Snapshot> tiedBgCanvas_;
    Handle<Snapshot> tiedCanvas_;
    std::vector<Handle<CutObject>> allCutObjects_;
};

}  // namespace tolvo::craft
