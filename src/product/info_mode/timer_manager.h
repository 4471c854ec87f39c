#pragma once

#include "engine/ui/graphics/text.h"
#include "product/prelude.h"

namespace Zarn {

/// One digit of the timer.
class TimeEntity final : public Component {
public:
    static void Describe(Class<TimeEntity>& c);

    void SetValue(const std::string& v) { TimeText->SetText(v); }

private:
    Ref<Text> TimeText;
};

/// Shows minutes and seconds on four digits.
class TimerManager final : public Component {
public:
    static void Describe(Class<TimerManager>& c);

    /// From 100 minutes on, only the first two digits of the minutes are shown.
    void SetTime(float timer);

private:
    std::vector<Ref<TimeEntity>> Digits;
};

}  // namespace Zarn
