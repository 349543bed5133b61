/*
 * Lays down the white background and then the grid lines, before a derived page's constructor adds
 * anything.
 */
#include "workshop/build_page.h"

#include "car/catalogue/config.h"
#include "foundation/graphics/display_ext.h"

namespace tolvo::workshop {

BuildPage::BuildPage() {
    display::addFullScreenColorBackground(*this, kWhite);
    car::config::createGridLines(*this);
}

}  // namespace tolvo::workshop
