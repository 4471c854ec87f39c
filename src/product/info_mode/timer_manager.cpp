/*
 * Splits a time in seconds into four digits, minutes first, and gives each to its own text.
 */
#include "product/info_mode/timer_manager.h"

#include "engine/core/format.h"

namespace Zarn {

void TimeEntity::Describe(Class<TimeEntity>& c) { c.Field<&TimeEntity::TimeText>("TimeText"); }

void TimerManager::Describe(Class<TimerManager>& c) { c.Field<&TimerManager::Digits>("Digits"); }

void TimerManager::SetTime(float timer) {
    const int seconds = static_cast<int>(timer);
    // 125.7 becomes 125 seconds and then "0205". Cutting the minutes to two characters keeps the
    // seconds in the last two places.
    const std::string digits = Format("{0:00}", seconds / 60).substr(0, 2) + Format("{0:00}", seconds % 60);
    for (size_t i = 0; i < 4; ++i) Digits.at(i)->SetValue(digits.substr(i, 1));
}

}  // namespace Zarn
