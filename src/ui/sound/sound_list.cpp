#include "ui/sound/sound_list.h"

#include "foundation/config/assets.h"

namespace tolvo::ui {
namespace {

SoundList staticSounds() {
    return {
        {"back", {sound("/tap")}},
        {"button", {sound("/tap")}},
        {"bg", {sound("/bg"), SoundType::Mp3Stream}},
        {"touch", {sound("/tap"), SoundType::Mp3, 0.5}},
        {"paging", {sound("/paging")}},
    };
}

SoundList dynamicSounds() {
    return {
        {"cut_hit_color", {sound("/tap")}},
        {"cut_hit_block", {sound("/select_block")}},
        {"cut_hit_block_catagory", {sound("/tap")}},
        {"cut_place_block", {sound("/place_block")}},
        {"cut_place_block_ok", {sound("/fit_one")}},
        {"cut_place_block_all_ok", {sound("/fit_all")}},
        {"cut_block_vanish1", {sound("/drop_block")}},
        {"cut_block_vanish2", {sound("/drop_block")}},
        {"cut_block_group_up", {sound("/tap")}},
        {"cut_block_group_down", {sound("/tap")}},
        {"cut_color", {sound("/tap")}},
        {"cut_draw", {sound("/draw")}},
        {"cut_scissors", {sound("/cut")}},
        {"cut_drag_paper", {sound("/drag_paper")}},
        {"cut_fit_one", {sound("/fit_one")}},
        {"cut_fit_all", {sound("/fit_all")}},

        {"gallery_camera", {sound("/camera")}},
        {"gallery_delete", {sound("/delete")}},

        {"car_bg_normal", {sound("/levels/bg_normal"), SoundType::Mp3Stream}},
        {"car_bg_snow", {sound("/levels/bg_snow"), SoundType::Mp3Stream}},
        {"car_bg_cave", {sound("/levels/bg_cave"), SoundType::Mp3Stream}},
        {"car_bg_end", {sound("/levels/bg_end"), SoundType::Mp3Stream}},
        {"car_gemel", {sound("/levels/gemel"), SoundType::Mp3, 0.5}},
        {"car_lift1", {sound("/levels/lift")}},
        {"car_lift2", {sound("/levels/lift2"), SoundType::Wav}},
        {"car_lift_ok", {sound("/levels/lift_ok")}},
        {"car_spin", {sound("/levels/spin")}},
        {"car_spin1", {sound("/levels/spin1")}},
        {"car_spin2", {sound("/levels/spin2")}},
        {"car_spin3", {sound("/levels/spin3")}},
        {"car_spin4", {sound("/levels/spin4")}},
        {"car_spin5", {sound("/levels/spin5")}},
        {"car_spin6", {sound("/levels/spin6")}},
        {"car_stone1", {sound("/levels/stone1")}},
        {"car_stone2", {sound("/levels/stone2")}},
        {"car_stone3", {sound("/levels/stone3")}},
        {"car_rub1", {sound("/levels/rub")}},
        {"car_rub2", {sound("/levels/rub2")}},
        {"car_collide1", {sound("/levels/collide")}},
        {"car_collide4", {sound("/levels/collide4")}},
        {"car_collide5", {sound("/levels/collide5")}},
        {"car_collide6", {sound("/levels/collide6")}},
        {"car_collide7", {sound("/levels/collide7")}},
        {"car_collide10", {sound("/levels/collide10")}},
        {"car_collide_wood1", {sound("/levels/collide_wood")}},
        {"car_water1", {sound("/levels/water1"), SoundType::Mp3, 0.2}},
        {"car_water2", {sound("/levels/water2"), SoundType::Mp3, 0.2}},
        {"car_water3", {sound("/levels/water3"), SoundType::Mp3, 0.2}},
        {"car_bearing1", {sound("/levels/bearing1")}},
        {"car_bearing2", {sound("/levels/bearing2")}},
        {"car_into_water1", {sound("/levels/into_water")}},
        {"car_light1", {sound("/light1")}},
        {"car_light2", {sound("/light2")}},
        {"car_speak", {sound("/speak")}},

        {"build_light1", {sound("/light1")}},
        {"build_light2", {sound("/light2")}},
        {"build_speak", {sound("/speak")}},
        {"build_star", {sound("/cut_ok")}},
        {"build_bomb", {sound("/build_bomb")}},
        {"build_fail", {sound("/lose")}},
        {"build_finish", {sound("/finish")}},
        {"build_run", {sound("/drive"), SoundType::Wav}},
        {"build_jump", {sound("/jump")}},
        {"build_hit_block", {sound("/select_block")}},
        {"build_place_block", {sound("/place_block")}},
        {"build_block_vanish", {sound("/drop_block")}},
    };
}

}  // namespace

SoundLoader::SoundLoader() {
    init(staticSounds(), dynamicSounds());
}

}  // namespace tolvo::ui
