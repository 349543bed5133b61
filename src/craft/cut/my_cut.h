#pragma once

#include <set>

#include "craft/cut.h"

namespace tolvo::craft {

/// The cut manager of the outline-guided cut. A tap on a sheet starts cutting it where it lies; each sheet takes
/// its tracks' paint from its "fruit" setting; cutting is over once no sheet is active any more, and the host hears
/// of it a second later, as the sheets fade.
class MyCut : public CutManager {
public:
    static constexpr double kFadeDelay = 1000;
    static constexpr double kFadeTime = 1000;

    using CutManager::CutManager;

protected:
    void build() override;
    bool touch(CutMaterial& sheet, const TouchEvent& event) override;
    void onComplete(CutMaterial& sheet) override;

private:
    std::set<const CutMaterial*> started_;
};

}  // namespace tolvo::craft
