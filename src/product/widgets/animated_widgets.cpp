/*
 * Drives two effects frame by frame: a fade that raises an element's alpha from 0 to 1, and a
 * scroll bar that drifts once it has been idle. Both add up frame times in a counter; the scroll's
 * counter is set back by enabling and by pointer events.
 */
#include "product/widgets/animated_widgets.h"

namespace Zarn {

void FadebleElementFadedStart::Describe(Class<FadebleElementFadedStart>& c) {
    c.Field<&FadebleElementFadedStart::fadeTime>("fadeTime");
}

void FadebleElementFadedStart::OnStart() {
    if (auto* element = Object().GetComponent<FadeableUIElementPimoBehavior>()) {
        element->externalAlpha = 0;
        element->ProcessExternalUpdate();
    }
}

void FadebleElementFadedStart::OnUpdate() {
    auto* element = Object().GetComponent<FadeableUIElementPimoBehavior>();
    timePases += Time::Delta();
    // A missing element counts as done, so the component stops at once. Testing the time first
    // also keeps a fadeTime of 0 from being divided by. With 0.5, the alpha after 0.2 seconds is
    // 0.4.
    const bool done = !element || timePases >= fadeTime;
    if (element) element->externalAlpha = done ? 1 : timePases / fadeTime;
    if (done) SetEnabled(false);
}

void ScrollAnimation::Describe(Class<ScrollAnimation>& c) {
    c.Name("ScrollAnimation");
    c.Inject<&ScrollAnimation::inputSystem>("inputSystem");
    c.Field<&ScrollAnimation::scrollbar>("scrollbar");
    c.Field<&ScrollAnimation::scrollSpeed>("scrollSpeed");
    c.Field<&ScrollAnimation::timeBeforeScrolling>("timeBeforeScrolling");
}

void ScrollAnimation::OnEnable() {
    inputSystem->Subscribe(*this);
    idleTime = 0;
}

void ScrollAnimation::OnUpdate() {
    idleTime += Time::Delta();
    // At the default speed of 0.01, a bar at 1 stands at about 0.9 after ten seconds of drifting.
    if (idleTime > timeBeforeScrolling)
        scrollbar->SetValue(scrollbar->GetValue() - scrollSpeed * Time::Delta());
}

}  // namespace Zarn
