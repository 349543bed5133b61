#pragma once

/// Each chapter measures a few figures and prints them. docs/performance.md says how.
namespace tolvo::bench {

void measureLaunch();
void measureMinimised();
void measureSprites();
void measureFrames();
void measureFlow();
void measureGallery();
void measureRounds();
void measurePainting();
void measureCanvases();

/// The argument with which `measureLaunch` starts this program again, to have it call `showSplash`.
inline constexpr const char* kSplashArgument = "--splash";
/// Starts as the game does, and ends the process once the splash has been drawn.
void showSplash();

}  // namespace tolvo::bench
