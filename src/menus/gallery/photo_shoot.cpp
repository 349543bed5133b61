/*
 * Runs a timed sequence that needs nothing from its creator once it is added. The car grows from a
 * speck, rests, is saved as a picture, lingers and shrinks again, and then the object removes
 * itself. The constructor starts the growth, whose end sets the timer that calls shoot.
 */
#include "menus/gallery/photo_shoot.h"

#include "car/document/loaders.h"
#include "engine/files/files.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/helpers/identifiers.h"
#include "foundation/helpers/zoom.h"
#include "foundation/log/logger.h"
#include "foundation/touch/touch_record.h"

namespace tolvo::menus {
namespace {

constexpr double kPauseMs = 100;
constexpr double kGrowMs = 300;
constexpr double kLingerMs = 1100;
constexpr double kSpeck = 0.01;
constexpr std::size_t kNameLength = 8;

}  // namespace

PhotoShoot::PhotoShoot(const car::CarFolder& folder) : Container(screen().size()) {
    name = "photo";
    // One rectangle serves twice: it takes the touches, and it is the ground behind the car when
    // the whole container is saved.
    TouchRecordMgr().addFunctionListener(display::newRect(*this, {}, size()), TOUCH_BLOCKER);
    car_ = car::save::load(*this, folder.document(), car::LoadType::Course);
    display::centeringTranslateTo(*car_, {});
    // It may have been built on a wider screen.
    zoomObject(*car_, size(), ZoomMode::Clamp);
    display::centerOnSceen(*this);

    // The pause begins when the growth has ended, so the picture is taken about 100 + 300 + 100 =
    // 500 ms after creation, with the car at full size.
    const auto hold = [this] { timerMgr_.setTimeout(kPauseMs, [this] { shoot(); }); };
    transMgr_.addFrom(
        *car_,
        {.delay = kPauseMs, .time = kGrowMs, .xScale = kSpeck, .yScale = kSpeck, .alpha = 0, .onComplete = hold});
}

void PhotoShoot::shoot() {
    const FilePath photo{fmt::format("Tolvo-{}.png", getUID(kNameLength)), BaseDir::Pictures};
    // The library may refuse it, which is nothing that a child could mend.
    if (const Status saved = display::save(*this, photo); !saved) Log().error(saved.reason());
    // This runs whether or not the picture was saved, so a failure cannot leave the cover on the
    // screen.
    transMgr_.add(*car_,
                  {.delay = kLingerMs, .time = kGrowMs, .xScale = kSpeck, .yScale = kSpeck, .onComplete = [this] {
                       removeSelf();
                   }});
}

}  // namespace tolvo::menus
