/*
 * Holds the window's size and density in plain variables, which the setters bring into range
 * before storing.
 */
#include "engine/device/screen.h"

#include <algorithm>

namespace Tovra {

namespace {

constexpr float CommonDpi = 96;

// These describe the window, which outlives a run of the engine.
int screenWidth = 1280;
int screenHeight = 720;
float screenDpi = CommonDpi;
float reportedDpi = 0;

}  // namespace

int Screen::Width() { return screenWidth; }

int Screen::Height() { return screenHeight; }

Vec2 Screen::Size() { return Vec2(screenWidth, screenHeight); }

float Screen::Dpi() { return screenDpi; }

float Screen::ReportedDpi() { return reportedDpi; }

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    // Outside 30 to 1200 the report counts as none: 5000 gives a ReportedDpi of 0 and a Dpi of 96.
    // NaN fails both comparisons and ends the same way.
    reportedDpi = dpi >= 30 && dpi <= 1200 ? dpi : 0;
    screenDpi = reportedDpi > 0 ? reportedDpi : CommonDpi;
}

}  // namespace Tovra
