#pragma once

#include <string>
#include <vector>

#include "menus/common/menu_scene.h"
#include "menus/gallery/mode_switches.h"
#include "ui/sound/gallery_sound_manager.h"
#include "ui/views/pager_slide_view.h"

namespace tolvo::menus {

/// The child's cars, newest first: to change or drive, to watch being built, to delete and to photograph.
class SceneGallery : public MenuScene {
private:
    void onCreate() override;
    void onHide(ScenePhase phase) override;

    void addGrid(Vec2 pageNumberPosition);
    void addButtons();

    DisplayObject& newCell(int index);
    void addFilmButton(Group& card, const std::string& carName);
    void addModeButton(Group& card, const std::string& carName);

    void photograph(const std::string& carName);
    void deleteCar(const std::string& carName);
    void closeGap(int index);
    void rebuildGrid();

    ui::GallerySoundManager cues_;
    /// Their folders' names.
    std::vector<std::string> cars_;
    GalleryMode mode_ = GalleryMode::Normal;
    Handle<ui::PagerSlideView> scrollView_;
};

}  // namespace tolvo::menus
