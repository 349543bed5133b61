#pragma once

#include <functional>

#include "craft/cut_material.h"
#include "craft/paint/my_canvas_manager.h"

namespace tolvo::craft {

class CutObjectSpecial;

/// How a cut piece leaves its sheet: by an offset that carries it off, or, for a sheet that keeps its pieces, at
/// the sheet's own place in the material layout.
struct CutOff {
    Vec2 move;
    bool atLayoutPlace = false;
};

/// The move that carries a piece whose image is centred at `piece` (its half size `half` on the screen) off a
/// sheet whose box on the screen is `sheet`, away from the canvas's centre `centre`.
Vec2 offSheetMove(Vec2 piece, Size half, const Bounds& sheet, Vec2 centre);

/// Sheets whose pieces stay where the sheet lies.
bool keepsItsPieces(const std::string& sheetName, int pieceCount);

/// A material sheet of the outline-guided cut: each piece gets a thin outline in the sheet's colour, a thick edge
/// and a track canvas on which the handle's way is painted in the sheet's fruit colour. A finished piece leaves
/// the sheet with a move, and the sheet is active until its last piece is done.
class CutMaterialWithOutline : public CutMaterial {
public:
    using PieceCut = std::function<void(CutObjectSpecial& piece, CutImage& image, CutOff off)>;

    CutMaterialWithOutline(CraftHost& host, CutMaterialInfo info, PieceCut onPieceCut);

    /// The sheet's material class, for a cut manager's record.
    static MaterialClass classWith(PieceCut onPieceCut);

    bool isActive = true;

    MyCanvasManager& canvasManager() const { return *canvasManager_; }
    /// The paint of the tracks: "#" and eight hexadecimal digits.
    void setFruitColor(std::string_view rgba);

    void onComplete(CutObject& piece, CutImage& cutImage) override;

protected:
    void build() override;

private:
    void decorate(Group& decorations, CutObjectSpecial& piece);

    PieceCut onPieceCut_;
    Owned<MyCanvasManager> canvasManager_;
};

}  // namespace tolvo::craft
