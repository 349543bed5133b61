#pragma once

#include <array>

#include "fuzz/support/target.h"

namespace tolvo::fuzz {

/// Every action, with the properties that it reads.
inline constexpr std::array kSampleScripts{
    "move_left_right,speed=15,left=5,right=50",
    "move_up_down,speed=15,up=50,down=5",
    "pendulum,speed=50,left=50,right=50",
    "rotate,speed=10,delay=20",
    "revolving_stick;physic_to_static",
    "seesaw,balance=-1;physic_to_dynamic",
    "prop,alpha=0.5,visible=true,sensor=false,color=#ff8000ff,gravityScale=2",
    "disappear,phase=began;destroy",
    "remove_joint,name=j",
    "spine,name=spring,play=trigger,after=normal,track=0,loops=false,follow=true",
    "audio,name=build_jump,volume=0,loops=0,fadein=10,fadeout=10,channel=3,stop=false;audio_bg,name=build_jump",
    "bounce,force=-400;speed,delta=10;speed_up,delta=100",
    "star;stop;dead",
    "bomb;bomb2",
    "camera,lockx=true,locky=false",
    "weather,name=rain,play=true;weather,name=snow,play=true",
    "fountain,play=true",
    "water,amount=2,gravity=0.5,dir=1",
    "desert_dust,enable=1;cloud,hide=true;dark,hide=false",
    "event_dispatcher,event=ping,a=int#3,b=float#0.5,c=bool#false",
};

/// An action looks its figure or its weather up when it fires, and then tells the level's author what is missing.
inline void tolerateUnknownNames() {
    tolerate("Cannot read \"assets/spine/");
    tolerate("the skeleton has no animation");
    tolerate("weather name ");
}

}  // namespace tolvo::fuzz
