#pragma once

#include "engine/screens/scene_manager.h"

namespace tolvo::ui {

/// The effects of a change of screen. Times are milliseconds.
namespace transition_effects {

inline constexpr double kTime = 400;

constexpr SceneTransition fade(double time = kTime) {
    return {SceneEffect::Fade, time};
}

constexpr SceneTransition fromRight(double time = kTime) {
    return {SceneEffect::FromRight, time};
}

constexpr SceneTransition fromLeft(double time = kTime) {
    return {SceneEffect::FromLeft, time};
}

constexpr SceneTransition slideRight(double time = kTime) {
    return {SceneEffect::SlideRight, time};
}

constexpr SceneTransition left2Right() {
    return {};
}

constexpr SceneTransition right2Left() {
    return {};
}

}  // namespace transition_effects

/// The game's own changes of screen. Every other one is instant, behind the loading overlay.
namespace transition {

inline constexpr double kTime = 300;

constexpr SceneTransition forward(double time = kTime) {
    return transition_effects::fade(time);
}

constexpr SceneTransition back(double time = kTime) {
    return transition_effects::fade(time);
}

constexpr SceneTransition fromLeft(double time = kTime) {
    return transition_effects::fromLeft(time);
}

constexpr SceneTransition fromRight(double time = kTime) {
    return transition_effects::fromRight(time);
}

}  // namespace transition
}  // namespace tolvo::ui
