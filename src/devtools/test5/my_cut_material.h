#pragma once

#include "craft/cut_material.h"

namespace tolvo::devtools {

/// A sheet of the outline recorder: the paper, with its pieces' outlines drawn on it in grey.
class MyCutMaterial : public craft::CutMaterial {
public:
    using CutMaterial::CutMaterial;

    void build() override;
};

}  // namespace tolvo::devtools
