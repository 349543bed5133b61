#pragma once

#include "car/document/car_folder.h"
#include "tests/engine/support/scratch_folder.h"
#include "ui/screens/scene_info.h"

/// The cars that the benchmark plays with. Each function needs a running game.
namespace tolvo::bench {

/// Saves and lists a car of 60 bricks, 15 wheels and 30 stickers, every moving sticker among them.
car::CarFolder saveHeavyCar();

/// Makes the list that many copies of the courses' cars, each in a folder of its own.
void fillGallery(const ScratchFolder& home, int count);

/// The workshop, with a saved car open in it.
ui::SceneDescriptor workshopWith(const car::CarFolder& folder);

}  // namespace tolvo::bench
