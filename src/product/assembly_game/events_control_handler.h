#pragma once

#include "product/assembly_game/action_starter.h"

namespace Zarn {

/// Turns the driver's events into changes of the scene, by rules. It sits on the weapon or below it.
class ActionStarterEventsControlHandler final : public Component {
public:
    struct CopyTransform {
        static void Describe(Class<CopyTransform>& c);

        void Apply() const;

        Ref<SceneObject> source;
        Ref<SceneObject> destination;
        bool copyScale = true;
        bool copyRotation = true;
        bool copyPosition = true;
    };

    /// One rule. A condition that is left at its default holds for every event.
    struct Settings {
        static void Describe(Class<Settings>& c);

        bool Matches(const ActionStarter::Event& event) const;
        void Apply() const;

        int detailNr = ActionStarter::IgnoreFrameNr;
        ActionStarter::EventType eventType = ActionStarter::EventType::Unknown;
        ActionStarter::CommonType commonType = ActionStarter::CommonType::Unknown;
        GamePlayType gamePlayType = GamePlayType::None;

        std::vector<Ref<SceneObject>> toEnable;
        std::vector<Ref<SceneObject>> toDisable;
        std::vector<CopyTransform> toCopyTransform;
    };

    static void Describe(Class<ActionStarterEventsControlHandler>& c);

    void ActionStarterEventHandler(const ActionStarter::Event& event);

private:
    std::vector<Settings> settings;
};

}  // namespace Zarn
