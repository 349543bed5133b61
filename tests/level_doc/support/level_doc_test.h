#pragma once

#include "engine/physics/physics.h"
#include "level_doc/load_level.h"
#include "level_doc/runtime.h"
#include "tests/foundation/support/foundation_test.h"

namespace tolvo::level_doc {

/// A test with the level documents' services and a physics world like that of a track.
class LevelDocTest : public FoundationTest {
protected:
    explicit LevelDocTest(const std::function<void(EngineOptions&)>& adjust = {}) : FoundationTest(adjust) {
        physics().setScale(60);
        physics().setGravity({0, 52.27});
        physics().start();
    }

private:
    Runtime runtime_;
};

}  // namespace tolvo::level_doc
