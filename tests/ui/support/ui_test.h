#pragma once

#include "tests/foundation/support/foundation_test.h"
#include "ui/toolkit.h"

namespace tolvo::ui {

/// A test with the services of the screens running, and no screen registered.
class UiTest : public FoundationTest {
protected:
    using FoundationTest::FoundationTest;

    /// Registers the screen's class, enters it and gives it back.
    template <std::derived_from<MyScene> Screen = MyScene>
    Screen& enter(const SceneDescriptor& descriptor = {"test"}) {
        sceneRegistry().add<Screen>(descriptor.name);
        gotoScene(descriptor);
        sim::runFrames(1);
        return dynamic_cast<Screen&>(*scenes().current());
    }

private:
    Toolkit toolkit_;
};

}  // namespace tolvo::ui
