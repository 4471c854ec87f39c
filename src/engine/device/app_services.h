#pragma once

#include <string>

/// What the application may ask of the system around it.
namespace Tovra::App {

/// Opens a web, mail or store address, or an absolute file path, with the user's program for it. Anything
/// else is refused with a warning.
void OpenUrl(const std::string& url);

/// The most frames a second that the window shows; 60 at first, and at least 1.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The window follows this, and the user's F11 sets it too.
bool IsFullScreen();
void SetFullScreen(bool on);

/// Whether the screen stays on while nobody touches it; false at first.
bool KeepsScreenOn();
void SetKeepsScreenOn(bool on);

}  // namespace Tovra::App
