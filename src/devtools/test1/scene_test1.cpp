/*
 * Adds the plate to the screen's view, then starts it.
 */
#include "devtools/test1/scene_test1.h"

namespace tolvo::devtools {

void SceneTest1::onCreate() {
    plate_ = view().add<Spin1>(timerMgr);
    plate_->init();
}

}  // namespace tolvo::devtools
