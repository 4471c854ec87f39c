#pragma once

#include "engine/render/texture.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

class NodraAct_SetCursor final : public GraphNode {
public:
    void In(std::shared_ptr<Texture> cursorImage, Vec2 hotSpot);
};

/// Raises OnUpdate once a frame between Begin and End.
class NodraAct_Updater final : public GraphNode {
public:
    void Begin() { updating = true; }
    void End() { updating = false; }

    bool Driven() const { return updating; }
    void Poll() override {
        if (Driven()) OnUpdate.Raise();
    }

    Event<> OnUpdate;

private:
    bool updating = false;
};

class NodraAct_GetDPIMult final : public GraphNode {
public:
    /// `mult` times the factor from this screen's pixels to those of a 300 dpi screen, or back.
    float Calc(float mult, bool inverse) const;
};

class NodraAct_Instantinate final : public NodraLogicInject {
public:
    /// Out tells whether there is a clone.
    Ref<SceneObject> Instantinate(Ref<SceneObject> templateObject, bool activateItem);
};

class NodraAct_FloatSwap final : public GraphNode {
public:
    void In(float& v1, float& v2) const { std::swap(v1, v2); }
};

class NodraAct_FloatToTime final : public GraphNode {
public:
    /// `format` is filled with the minutes, seconds and hundredths of `time` seconds.
    std::string In(float time, std::string_view format = "{0}:{1}:{2}") const;
};

class NodraAct_AddAttachmentToStagent final : public GraphNode {
public:
    /// Throws when the target has an attachment of that name already.
    void AddStagent(Ref<SceneObject> target, const std::string& name, Ref<SceneObject> go);
};

class NodraAct_GetAttachmentFromStagent final : public GraphNode {
public:
    /// Empty when there is none of that name.
    Ref<SceneObject> GetStagent(Ref<SceneObject> target, const std::string& name);
};

class NodraAct_QualitySettingsSetShadowDistance final : public GraphNode {
public:
    void In(float value);
};

}  // namespace Zarn
