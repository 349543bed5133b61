#pragma once

#include "foundation/config/app.h"
#include "foundation/graphics/image.h"
#include "foundation/log/logger.h"
#include "foundation/storage/data_manager.h"
#include "foundation/touch/screen_cover.h"
#include "foundation/touch/touch_manager.h"
#include "foundation/touch/touch_record.h"

namespace tolvo {

/// Makes the foundation's shared services in the order below, and ends them in the reverse. The engine and the
/// ScreenService come before it, and whatever uses its services ends before it does.
class Foundation {
public:
    explicit Foundation(const ServiceSettings& service = {}) : app_(service) {}

private:
    GlobalLogger log_;
    ImageService image_;
    DataManager data_;
    TouchRecord touchRecord_;
    ScreenCover screenCover_;
    TouchFocus touchFocus_;
    App app_;
};

}  // namespace tolvo
