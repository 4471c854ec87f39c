#pragma once

#include <cstdint>

/// The engine's clock, in seconds. It stands still within a frame.
namespace Tovra::Time {

/// Scaled time: what pausing and slow motion act on.
double Now();
float Delta();

double RealNow();
float RealDelta();

/// 1 is normal speed and 0 pauses. A change counts from the next frame.
float Scale();
void SetScale(float scale);

int64_t FrameCount();

/// Starts the next frame. After a hitch, scaled time advances by at most a third of a second.
void Advance(double realSeconds);

}  // namespace Tovra::Time
