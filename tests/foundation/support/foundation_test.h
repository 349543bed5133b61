#pragma once

#include <functional>
#include <optional>

#include "foundation/config/screen_metrics.h"
#include "foundation/global_init.h"
#include "foundation/helpers/display_tree.h"
#include "tests/engine/support/engine_test.h"

namespace tolvo {

/// An engine test with the screen metrics and the foundation's services running.
class FoundationTest : public EngineTest {
protected:
    explicit FoundationTest(const std::function<void(EngineOptions&)>& adjust = {}, const ServiceSettings& service = {})
        : EngineTest(adjust), running_(std::in_place, service) {}

    /// What is on the stage may use the services as it goes, so it goes first.
    ~FoundationTest() override { clearChildren(stage()); }

    /// Starts the engine and the foundation afresh from `options`, in the same home.
    void restartFoundation(const ServiceSettings& service = {}) {
        clearChildren(stage());
        running_.reset();
        restartEngine();
        running_.emplace(service);
    }

private:
    struct Running {
        explicit Running(const ServiceSettings& service) : foundation(service) {}

        ScreenService screen;
        Foundation foundation;
    };

    std::optional<Running> running_;
};

}  // namespace tolvo
