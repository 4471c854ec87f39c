#pragma once

/// Remembers the time scale that a scene wants, so that a menu can pause and give it back.
namespace Zarn::TimeScaleManager {

void SetTimeScale(float value);
void Pause();
void ReturnOldTimeScale();

}  // namespace Zarn::TimeScaleManager
