/*
 * A selectable control that turns both pointer clicks and submits into one event for its
 * subscribers.
 */
#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Tovra {

class Button : public Selectable {
public:
    static void Describe(Class<Button>& c);

    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit() override;

    SceneEvent<> onClick;
};

}  // namespace Tovra
