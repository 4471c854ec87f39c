/*
 * Keeps the wanted time scale apart from the applied one.
 */
#include "product/assembly_game/time_scale_manager.h"

#include "engine/core/clock.h"
#include "engine/core/run_local.h"
#include "product/prelude.h"

namespace Zarn::TimeScaleManager {
namespace {

RunLocal<float> currentTimeScale(1.0f);

}  // namespace

void SetTimeScale(float value) { Time::SetScale(*currentTimeScale = value); }

// Leaves the stored value alone: if instructions had set 0, ReturnOldTimeScale gives back 0, not
// 1.
void Pause() { Time::SetScale(0); }

void ReturnOldTimeScale() { Time::SetScale(*currentTimeScale); }

}  // namespace Zarn::TimeScaleManager
