/*
 * Times the gallery's opening with 10 and with 1,000 saved cars, in a headless engine on a scratch
 * folder. The cars are stored once before the loop, and each iteration then opens the gallery with
 * the clock running and leaves it with the clock paused.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "car/document/car_folder.h"
#include "car/document/loaders.h"
#include "car/document/saved_cars.h"
#include "engine/display/capture.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/render/graphics.h"
#include "foundation/helpers/identifiers.h"
#include "foundation/storage/data_manager.h"
#include "tests/engine/support/scratch_folder.h"
#include "ui/screens/scene_helper.h"

namespace tolvo {
namespace {

// Draws one course car's thumbnail and copies it into every folder, so a thousand cars need only
// one rendering. After a failure isKept stays false, the remaining file work is skipped, and
// require reports it at the end.
void keepCars(int count) {
    Group& model = car::save::load(stage(), car::CarFolder::ofCourse("51").document());
    const FilePath thumb{"thumb.png", BaseDir::Temporary};
    bool isKept = static_cast<bool>(display::save(model, thumb));
    model.removeSelf();

    Json list = Json::array();
    for (int index = 0; index < count; ++index) {
        const auto folder = car::CarFolder::saved(uuid());
        isKept = isKept && files().makeFolders(folder.path) && files().copy(thumb, folder.thumb());
        list.push_back({{"name", folder.name()}, {"uploaded", false}});
    }
    require(isKept && Data().save(std::string(car::savedFileName), list), "the cars could not be stored");
}

/// From the change of screen to the gallery's first picture.
void openGallery(benchmark::State& state) {
    // Declared before the engine, so the folder outlives it.
    const ScratchFolder home;
    Engine engine({.folders = home.home(), .headless = true, .seed = 1, .audio = AudioOutput::Silent});
    const ui::SceneDescriptor elsewhere = ui::scene_info::level_select(1, "");
    const app::Game game({.firstScreen = elsewhere});
    while (!scenes().current()) engine.step();
    keepCars(static_cast<int>(state.range(0)));

    // Steps the engine and then draws, so the timing includes the picture.
    const auto show = [&engine](const ui::SceneDescriptor& descriptor) {
        ui::gotoScene(descriptor);
        engine.step();
        graphics().drawFrame();
    };
    for ([[maybe_unused]] const auto visit : state) {
        show(ui::scene_info::gallery());
        state.PauseTiming();
        show(elsewhere);
        state.ResumeTiming();
    }
    state.SetLabel("target: 1000 cars take at most 1.5 times as long as 10");
}

// Each Arg reaches keepCars through state.range(0).
BENCHMARK(openGallery)->Arg(10)->Arg(1000)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvo
